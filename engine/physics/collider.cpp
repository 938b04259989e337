/*
 * Ties a collider's lifetime to the physics world: enabling adds it, disabling or destroying
 * removes it. world_ is set only while registered, so shape changes made earlier are not reported.
 * RaycastHit's accessors are here too.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (world_)
        world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::ShapeChanged() {
    if (world_)
        world_->ShapeChanged(*this);
}

void Collider::OnEnable() {
    if (world_)
        return;
    world_ = &Runtime::Current().GetService<PhysicsWorld>();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (!world_)
        return;
    world_->Remove(*this);
    world_ = nullptr;
}

// A hit without a collider gives null, so callers must check.
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
