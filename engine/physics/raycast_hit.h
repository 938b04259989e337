#pragma once

#include "engine/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sphere cast met. Valid until the collider is destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
