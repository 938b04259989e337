/*
 * Registers the body with the current physics world while it is enabled; world_ doubles as the
 * registered mark, so a repeated enable or disable does nothing.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Without this, the world would keep a dangling pointer.
Rigidbody::~Rigidbody() {
    if (world_)
        world_->Remove(*this);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(Vector3 p) {
    transform().SetPosition(p);
}

void Rigidbody::OnEnable() {
    if (world_)
        return;
    world_ = &Runtime::Current().GetService<PhysicsWorld>();
    world_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (!world_)
        return;
    world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace engine
