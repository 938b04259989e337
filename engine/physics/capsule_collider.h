/*
 * Describes a capsule collider by centre, radius, height and axis. Setters store the value and
 * report the change through SetShapeValue, and shape() copies the current fields into a new
 * description.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis; height is end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { SetShapeValue(center_, c); }
    float radius() const { return radius_; }
    void SetRadius(float r) { SetShapeValue(radius_, r); }
    float height() const { return height_; }
    void SetHeight(float h) { SetShapeValue(height_, h); }
    int direction() const { return direction_; }  // 0 x, 1 y, 2 z
    // An axis outside 0..2 falls back to y: SetDirection(5) stores 1.
    void SetDirection(int axis) { SetShapeValue(direction_, axis >= 0 && axis <= 2 ? axis : 1); }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center_;
        s.radius = radius_;
        s.height = height_;
        s.direction = direction_;
        return s;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
