/*
 * Hides the two indicator objects at start and, on a click, moves an object one step toward the
 * nearest object tagged Enemy.
 */
#include "world/player/skill_indicator.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace world {

void SkillIndicator::Start() {
    if (engine::GameObject* range = rangeIndicator.get())
        range->SetActive(false);
    if (engine::GameObject* target = targetIndicator.get())
        target->SetActive(false);
}

void PlayerAttack::OnClickAttack() {
    engine::Log::Info("finding");
    const engine::Vector3 here = transform().position();
    engine::GameObject* nearest = nullptr;
    // Squared distances sort like true ones and save the square root. Starting at infinity lets
    // the first enemy in, and a tie keeps the earlier one.
    float best = std::numeric_limits<float>::infinity();
    for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        const float d = (enemy->transform().position() - here).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    if (!nearest)
        return;
    engine::Log::Info("move");
    const engine::Vector3 goal = nearest->transform().position();
    // One click covers at most moveSpeed times the frame time: 5 units per second over 0.02 s is
    // 0.1 units. MoveTowards stops at the goal.
    transform().SetPosition(
        engine::Vector3::MoveTowards(here, goal, moveSpeed * engine::Time::deltaTime()));
    // Measured from the new position, so the step just taken counts.
    if (engine::Vector3::Distance(transform().position(), goal) <= attackRange)
        engine::Log::Info("attacking");
}

}  // namespace world
