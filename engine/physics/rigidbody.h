#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class PhysicsWorld;

// A body moved by its velocity in each fixed step (no forces, no collision response). A
// kinematic body keeps its velocity but is moved only by its transform.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }
    Vector3 position() const;
    void SetPosition(Vector3 p);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 velocity_;
    bool isKinematic_ = false;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
