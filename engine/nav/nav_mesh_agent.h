#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

class NavAgentSystem;

// Moves its object along paths on the active navigation mesh, once per frame. It walks the
// path's corners in turn at up to `speed`; a step that would pass the last corner ends on it
// exactly, or `stoppingDistance` short of it along the path. Paths are computed when asked,
// so a path is never pending.
class NavMeshAgent final : public Component {
public:
    ~NavMeshAgent() override;

    float speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float v) { acceleration_ = v; }
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float v) { angularSpeed_ = v; }
    float radius() const { return radius_; }
    void SetRadius(float v) { radius_ = v; }
    float height() const { return height_; }
    void SetHeight(float v) { height_ = v; }
    // Height of the object's origin above the agent's point on the mesh.
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float v) { baseOffset_ = v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float v) { stoppingDistance_ = v; }
    // Slows down before the end of the path instead of arriving at full speed.
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool v) { autoBraking_ = v; }
    // Plans the path again when the active mesh changes.
    bool autoRepath() const { return autoRepath_; }
    void SetAutoRepath(bool v) { autoRepath_ = v; }
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool v) { updatePosition_ = v; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }
    int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask) { areaMask_ = mask; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool v) { isStopped_ = v; }

    Vector3 velocity() const { return velocity_; }
    // Replaces the current velocity; the agent goes on from that speed.
    void SetVelocity(Vector3 v);
    // The agent's point on the mesh (the object's position less the base offset).
    Vector3 nextPosition() const { return position_; }

    bool isOnNavMesh() const;
    // The end of the current path (the last destination asked for when there is none).
    Vector3 destination() const { return destination_; }
    bool SetDestination(Vector3 target);
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    const NavMeshPath& path() const { return path_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    // Distance along the path to its end; 0 without a path.
    float remainingDistance() const;
    // Puts the agent on the mesh point nearest `position`, dropping its path.
    bool Warp(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;

    // One frame of movement; the navigation system calls it for every enabled agent.
    void Step(float dt);

private:
    bool Place(Vector3 objectPosition);
    void TakeUpMesh();
    void FollowTransform();
    void Move(float dt);
    void Turn(float dt);
    void WriteTransform();

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float angularSpeed_ = 120;
    float radius_ = 0.5f;
    float height_ = 2;
    float baseOffset_ = 0;
    float stoppingDistance_ = 0;
    bool autoBraking_ = true;
    bool autoRepath_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;
    int areaMask_ = NavMesh::AllAreas;

    std::shared_ptr<const NavMesh> mesh_;
    bool onMesh_ = false;
    Vector3 position_;
    Vector3 written_;  // object position as last written, to notice outside moves
    Vector3 velocity_;
    float currentSpeed_ = 0;
    Vector3 destination_;
    NavMeshPath path_;
    bool hasPath_ = false;
    std::size_t corner_ = 0;  // the corner being walked to
    NavAgentSystem* system_ = nullptr;
    int slot_ = -1;  // place in the system's list
    friend class NavAgentSystem;
};

}  // namespace engine
