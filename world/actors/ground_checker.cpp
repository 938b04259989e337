/*
 * Keeps a body upright and on the ground by clearing its pitch each frame and probing downwards
 * for a collider tagged Ground. A resting body is placed at the found height at once, a moving one
 * is eased towards it. The second component clears the pitch alone.
 */
#include "world/actors/ground_checker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"

namespace world {

namespace {

void DropPitch(engine::Transform& t) {
    engine::Vector3 euler = t.localEulerAngles();
    euler.x = 0;
    t.SetLocalEulerAngles(euler);
}

}  // namespace

void GroundChecker::Awake() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void GroundChecker::Update() {
    engine::Transform& t = transform();
    DropPitch(t);
    const engine::Vector3 position = t.position();
    // Without a hit on tagged ground the body keeps its own height.
    float ground = position.y;
    engine::RaycastHit hit;
    // The probe starts above the body so that ground slightly higher than its origin is still
    // found.
    if (engine::Physics::SphereCast(position + engine::Vector3::up() * rayCastHeightOffset,
                                    kProbeRadius, engine::Vector3::down(), hit,
                                    engine::Physics::Infinity, groundLayer.value) &&
        hit.collider && hit.collider->gameObject().CompareTag("Ground"))
        ground = hit.point.y;
    const engine::Vector3 onGround{position.x, ground, position.z};
    engine::Rigidbody* body = body_.get();
    if (body && body->velocity() != engine::Vector3{}) {
        // The share of the gap closed this frame: a frame lasting a quarter of kSettleSeconds
        // closes a quarter. The clamp keeps a long frame from overshooting the ground.
        const float t01 = std::clamp(engine::Time::deltaTime() / kSettleSeconds, 0.0f, 1.0f);
        t.SetPosition(engine::Vector3::Lerp(position, onGround, t01));
    } else {
        t.SetPosition(onGround);
    }
}

void ElevationOnGround::Update() {
    DropPitch(transform());
}

}  // namespace world
