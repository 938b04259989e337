/*
 * Describes a sphere by a local centre and radius, handed out unscaled in a ColliderShape built on
 * each call; the setters go through SetShapeValue, and the physics world applies the scale.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { SetShapeValue(center_, c); }
    float radius() const { return radius_; }
    void SetRadius(float r) { SetShapeValue(radius_, r); }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center_;
        s.radius = radius_;
        return s;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
