#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the colliders. An enabled collider on an active object takes part in queries and
// trigger pairs, placed by its object's transform (position, rotation and scale).
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // The rigid body on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Tells the world to build the shape again before its next use.
    void ShapeChanged();
    template <typename T>
    void SetShapeValue(T& field, T value) {
        field = value;
        ShapeChanged();
    }

private:
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
