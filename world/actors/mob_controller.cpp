/*
 * Moves the object round its list of points in a loop. Each update turns it toward the current
 * point, steps it by at most speed * dt and, once it stands on the point, advances the index
 * instead of moving.
 */
#include "world/actors/mob_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace world {

void MobController::Awake() {
    anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (engine::Camera* camera = engine::Camera::main())
        camPivot = engine::Ref<engine::Transform>(&camera->transform());
    current = 0;
}

void MobController::Update() {
    if (points.empty())
        return;
    if (current >= points.size())
        current = 0;
    engine::Transform* point = points[current].get();
    if (!point)
        return;
    engine::Transform& self = transform();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 target = point->position();
    engine::Vector3 direction = target - self.position();
    // Height is dropped for turning only, so the body does not tilt; the step below still uses the
    // full target.
    direction.y = 0;
    const bool walking = direction != engine::Vector3{};
    if (walking)
        self.SetRotation(engine::Quaternion::Slerp(
            self.rotation(), engine::Quaternion::LookRotation(direction), rotationSpeed * dt));
    if (engine::Animator* animator = anim.get())
        animator->SetBool(WalkBool, walking);
    // The modulo wraps the last point to the first: with 3 points, index 2 goes to 0.
    if (self.position() == target)
        current = (current + 1) % points.size();
    else
        self.SetPosition(engine::Vector3::MoveTowards(self.position(), target, speed * dt));
}

}  // namespace world
