/*
 * Walks the own character with a navigation mesh agent: a requested point becomes a path, the
 * agent follows it, and the agent's velocity then sets the character's action and facing.
 * TakeAgent has to run first, since the methods that use agent_ do nothing while it is unset.
 * CheckPathMovement and UpdateRotation both read that velocity, so they belong after the agent has
 * been given a path.
 */
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "world/player/player_controller.h"

// The navigation agent's side of the own character. Kept apart from the UI headers, which
// have a navigation type of their own.

namespace world {

using ZOR::Mobile::Enumerators::ActionEnums;

void PlayerController::TakeAgent() {
    agent_ = GetComponent<engine::NavMeshAgent>();
    if (!agent_)
        agent_ = gameObject().AddComponent<engine::NavMeshAgent>();
}

void PlayerController::SetAgentRadius(float radius) {
    if (agent_)
        agent_->SetRadius(radius);
}

void PlayerController::EnableAgent() {
    if (agent_ && !agent_->enabled())
        agent_->SetEnabled(true);
}

// The mask holds just the Walkable bit, so points on other areas are not taken. With no hit inside
// the radius the position stays as it was.
void PlayerController::PlaceOnMesh(float radius) {
    engine::NavMeshHit hit;
    if (engine::Navigation::SamplePosition(GetPosition(), hit, radius,
                                           1 << engine::NavMesh::GetAreaFromName("Walkable")))
        transform().SetPosition(hit.position);
}

void PlayerController::SetMovementSpeed(float speed) {
    if (agent_)
        agent_->SetSpeed(speed);
}

void PlayerController::CheckPathMovement() {
    if (!agent_ || !(agent_->velocity().magnitude() > 0.0f))
        return;
    // An attack or skill in progress keeps its action even while the agent is still moving;
    // otherwise the walk would replace it.
    if (Action == ActionEnums::GLAT_ATTACK || Action == ActionEnums::GLAT_SKILL)
        return;
    ClearMovementBooleans();
    TurnAction(ActionEnums::GLAT_MOVE);
}

void PlayerController::UpdateRotation() {
    // A nearly standing agent keeps its facing, because a tiny velocity gives no steady direction.
    if (!agent_ || !agent_->enabled() || !(agent_->velocity().magnitude() > 0.1f))
        return;
    TurnToward(agent_->velocity().normalized());
}

void PlayerController::ClearAgentPath() {
    // ResetPath needs an enabled agent that stands on a mesh, so both are tested first.
    if (agent_ && agent_->enabled() && agent_->isOnNavMesh())
        agent_->ResetPath();
}

bool PlayerController::OnManualMovement(engine::Vector3 point) {
    if (!agent_)
        return false;
    // A disabled agent cannot work out a path, so it is enabled before the calculation.
    if (!agent_->enabled())
        agent_->SetEnabled(true);
    engine::NavMeshPath path;
    // The character's own state is changed only after this test, so a refused point leaves
    // joystick mode, action and speed alone.
    if (!agent_->CalculatePath(point, path))
        return false;
    OnUpdateCameraMethods(false);
    IsJoyStick = false;
    TurnAction(ActionEnums::GLAT_MOVE);
    SetMovementSpeed(GetMoveVelocity());
    agent_->SetPath(path);
    // Read back from the agent after SetPath, so it is where the agent is really heading, which
    // can differ from the requested point.
    agentTargetPosition = agent_->destination();
    return true;
}

}  // namespace world
