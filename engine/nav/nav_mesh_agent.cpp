/*
 * Walks an object along the corners of a path on the active navigation mesh. Enabling registers
 * the agent with NavAgentSystem and snaps it to the mesh; each Step then takes up a changed mesh,
 * follows outside moves of the object, advances along the path and turns. position_ is the point
 * on the mesh, while written_ is the object position last seen, and a difference between written_
 * and the transform reveals an outside move. SetDestination and SetPath refuse until the agent is
 * enabled and placed.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_agent_system.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    if (system_)
        system_->Remove(*this);
}

void NavMeshAgent::OnEnable() {
    // system_ doubles as the registered flag, so enabling twice adds the agent once.
    if (!system_) {
        system_ = &Runtime::Current().GetService<NavAgentSystem>();
        system_->Add(*this);
    }
    mesh_ = Navigation::Active();
    if (!Place(transform().position())) {
        Log::Warning("The navigation agent of {} is not close enough to a navigation mesh", name());
    } else if (updatePosition_) {
        WriteTransform();
    }
}

void NavMeshAgent::OnDisable() {
    if (system_) {
        system_->Remove(*this);
        system_ = nullptr;
    }
    onMesh_ = false;
    hasPath_ = false;
    path_.ClearCorners();
    velocity_ = {};
    currentSpeed_ = 0;
}

// After a mesh change this is false until Step or Warp takes up the new mesh.
bool NavMeshAgent::isOnNavMesh() const {
    return onMesh_ && mesh_ && mesh_ == Navigation::Active() && isActiveAndEnabled();
}

// Takes the mesh point under an object position; false (and off the mesh) when none is near.
bool NavMeshAgent::Place(Vector3 objectPosition) {
    Vector3 nearest;
    Vector3 foot = objectPosition - Vector3::up() * baseOffset_;
    onMesh_ = mesh_ && mesh_->FindNearestPoint(foot, NavMesh::QueryExtents, areaMask_, nearest);
    if (!onMesh_)
        return false;
    position_ = nearest;
    // Keeps the object's own position, not the mesh point, so FollowTransform does not mistake the
    // snap for an outside move.
    written_ = objectPosition;
    return true;
}

void NavMeshAgent::SetVelocity(Vector3 v) {
    if (!IsFinite(v))
        return;
    // Only the speed carries into the next Move; Step then replaces velocity_ with the movement
    // really made.
    velocity_ = v;
    currentSpeed_ = v.magnitude();
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    if (!isOnNavMesh()) {
        path.ClearCorners();
        return false;
    }
    return mesh_->CalculatePath(position_, target, areaMask_, path);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isOnNavMesh()) {
        Log::Error("A destination was set on the agent of {}, which is not on a navigation mesh",
                   name());
        return false;
    }
    NavMeshPath path;
    if (!CalculatePath(target, path))
        return false;
    return SetPath(path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!isOnNavMesh() || path.status == NavMeshPathStatus::PathInvalid || path.corners.empty())
        return false;
    path_ = path;
    hasPath_ = true;
    corner_ = 0;
    // For a partial path this is the reachable end, not the target asked for.
    destination_ = path_.corners.back();
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    path_.ClearCorners();
    corner_ = 0;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || corner_ >= path_.corners.size())
        return 0;
    float d = Vector3::Distance(position_, path_.corners[corner_]);
    for (std::size_t i = corner_ + 1; i < path_.corners.size(); ++i)
        d += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
    return d;
}

bool NavMeshAgent::Warp(Vector3 position) {
    mesh_ = Navigation::Active();
    if (!Place(position))
        return false;
    ResetPath();
    velocity_ = {};
    currentSpeed_ = 0;
    if (updatePosition_)
        WriteTransform();
    return true;
}

void NavMeshAgent::Step(float dt) {
    TakeUpMesh();
    FollowTransform();
    if (!onMesh_)
        return;
    // Taken after FollowTransform, so an outside move does not count as velocity.
    Vector3 before = position_;
    Move(dt);
    velocity_ = dt > 0 ? (position_ - before) / dt : Vector3{};
    if (updatePosition_ && !(position_ == before))
        WriteTransform();
    Turn(dt);
}

// A new active mesh (a map change) moves the agent onto it.
void NavMeshAgent::TakeUpMesh() {
    auto active = Navigation::Active();
    if (active == mesh_)
        return;
    mesh_ = active;
    Vector3 goal = destination_;
    // Saved first because ResetPath clears hasPath_. If no mesh point is near, the path stays
    // dropped.
    bool hadPath = hasPath_;
    ResetPath();
    if (!Place(transform().position()))
        return;
    if (hadPath && autoRepath_)
        SetDestination(goal);
}

// The object moved by other means: the agent follows it onto the mesh.
void NavMeshAgent::FollowTransform() {
    if (!updatePosition_)
        return;
    Vector3 at = transform().position();
    if (at == written_ || !mesh_)
        return;
    Place(at);
    // Recorded even when Place fails, so the search is not repeated until the object moves again.
    written_ = at;
}

void NavMeshAgent::Move(float dt) {
    if (!hasPath_ || isStopped_ || !(dt > 0) || corner_ >= path_.corners.size()) {
        currentSpeed_ = 0;
        return;
    }
    float remaining = remainingDistance();
    float allowed = remaining - std::max(0.0f, stoppingDistance_);
    if (allowed <= 0) {
        currentSpeed_ = 0;
        return;
    }
    float desired = std::max(0.0f, speed_);
    // Braking caps the speed at sqrt(2 * a * d), from which the agent can still stop in distance
    // d: with acceleration 8 and 0.25 left, that is 2.
    if (autoBraking_ && acceleration_ > 0)
        desired = std::min(desired, std::sqrt(2 * acceleration_ * allowed));
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, desired, std::max(0.0f, acceleration_) * dt);
    float travel = currentSpeed_ * dt;
    if (travel <= 0)
        return;
    if (travel >= allowed) {
        // True only without a stopping distance. With 5 remaining and a stopping distance of 2,
        // allowed is 3 and travel is cut to 3.
        if (allowed >= remaining) {
            // The step reaches the end: it ends exactly on the last corner.
            position_ = path_.corners.back();
            corner_ = path_.corners.size();
            return;
        }
        travel = allowed;
    }
    // Spends travel leg by leg: 3 units over legs of 2 and 4 pass the first corner and cover a
    // quarter of the second. A zero-length leg is skipped, so the division never sees zero.
    while (corner_ < path_.corners.size()) {
        Vector3 next = path_.corners[corner_];
        float leg = Vector3::Distance(position_, next);
        if (travel < leg) {
            position_ = position_ + (next - position_) * (travel / leg);
            return;
        }
        travel -= leg;
        position_ = next;
        ++corner_;
    }
}

void NavMeshAgent::Turn(float dt) {
    if (!updateRotation_)
        return;
    // Height is dropped so slopes do not tilt the object; when almost still it keeps its heading.
    Vector3 flat{velocity_.x, 0, velocity_.z};
    if (flat.sqrMagnitude() < 1e-8f)
        return;
    Transform& t = transform();
    Quaternion goal = Quaternion::LookRotation(flat);
    t.SetRotation(
        Quaternion::RotateTowards(t.rotation(), goal, std::max(0.0f, angularSpeed_) * dt));
}

void NavMeshAgent::WriteTransform() {
    Transform& t = transform();
    t.SetPosition(position_ + Vector3::up() * baseOffset_);
    // Read back so that the exact comparison in FollowTransform uses what the transform reports.
    written_ = t.position();
}

}  // namespace engine
