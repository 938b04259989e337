/*
 * Describes a box collider by a local centre and size; the setters go through SetShapeValue, so an
 * enabled collider's world hears of each change.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { SetShapeValue(center_, c); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { SetShapeValue(size_, s); }
    // Builds a fresh description from the current fields.
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center_;
        s.size = size_;
        return s;
    }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
