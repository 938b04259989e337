/*
 * Picks the enemy nearest to the aiming marker and switches on the marker object beneath that
 * enemy. Trigger events set isEnemyWithinCollider, and while it is set FixedUpdate repeats the
 * search and fills the parent's circle. CheckClosestEnemy moves the highlight with OffTargetThis
 * and OnTargetThis, which record the lit markers in enemyTargetThisMap.
 */
#include "world/player/enemy_target_checker.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/circle_indicator.h"

namespace world {

namespace {
constexpr const char* kEnemyTag = "Enemy";
}

void EnemyTargetChecker::OnDestroy() {
    enemyTargetThisMap.clear();
}

void EnemyTargetChecker::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kEnemyTag))
        return;
    isEnemyWithinCollider = true;
    CheckClosestEnemy();
}

void EnemyTargetChecker::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // Only the chosen target's exit matters here; another enemy leaving changes nothing.
    if (!object.CompareTag(kEnemyTag) || &object != enemyTarget.get())
        return;
    // The marker goes off first, while the target is still known.
    OffTargetThis(object);
    enemyTarget.reset();
    isEnemyWithinCollider = false;
}

void EnemyTargetChecker::FixedUpdate() {
    engine::Transform* parent = transform().parent();
    auto* circle = parent ? parent->gameObject().GetComponent<engine::CircleIndicator>() : nullptr;
    if (isEnemyWithinCollider) {
        if (circle)
            circle->SetFill(1);
        CheckClosestEnemy();
    } else if (circle) {
        circle->SetFill(0);
    }
    if (circle)
        circle->Refresh();
}

void EnemyTargetChecker::CheckClosestEnemy() {
    if (!isEnemyWithinCollider)
        return;
    const engine::Vector3 marker = transform().position();
    // The search starts from the current target and compares strictly, so a tie keeps it. It
    // covers every tagged enemy, not just those inside the trigger.
    engine::GameObject* candidate = enemyTarget.get();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(kEnemyTag)) {
        if (!candidate || object == candidate) {
            candidate = object;
            continue;
        }
        if (engine::Vector3::Distance(object->transform().position(), marker) <
            engine::Vector3::Distance(candidate->transform().position(), marker)) {
            // With distances 5, 3 and 4 the second enemy wins. A candidate that was never lit has
            // no map entry, so this call does nothing for it.
            OffTargetThis(*candidate);
            candidate = object;
        }
    }
    enemyTarget = engine::Ref<engine::GameObject>(candidate);
    if (candidate)
        OnTargetThis(*candidate);
}

void EnemyTargetChecker::OnTargetThis(engine::GameObject& enemy) {
    // An existing entry means the marker is already on, which keeps the repeated calls from
    // FixedUpdate cheap.
    if (enemyTargetThisMap.count(&enemy))
        return;
    engine::Transform* marker = enemy.transform().Find(MarkerName);
    // An enemy without the marker child is not recorded, so the next step looks for it again.
    if (!marker)
        return;
    targetThis = engine::Ref<engine::Transform>(marker);
    enemyTargetThisMap[&enemy] = targetThis;
    marker->gameObject().SetActive(true);
}

void EnemyTargetChecker::OffTargetThis(engine::GameObject& enemy) {
    auto it = enemyTargetThisMap.find(&enemy);
    if (it == enemyTargetThisMap.end())
        return;
    // The marker may already be gone, but its entry is erased all the same.
    if (engine::Transform* marker = it->second.get())
        marker->gameObject().SetActive(false);
    enemyTargetThisMap.erase(it);
}

}  // namespace world
