/*
 * Launches projectiles in a straight line and removes them on arrival. LaunchProjectile sets
 * position, rotation and velocity once and also schedules a latest end; ProjectileArrival is a
 * separate task that the caller starts with the expected flight time.
 */
#include "world/actors/projectile_flight.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"

namespace world {

engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    // Points this close give no usable direction, so zero is returned and callers can test for it.
    return d.magnitude() > 0.00001f ? d.normalized() : engine::Vector3{};
}

engine::GameObject* LaunchProjectile(const engine::ObjectTemplate& projectile, engine::Vector3 from,
                                     engine::Vector3 to, float speed, float maxLife) {
    // With a zero direction the rotation falls back to identity and the velocity is zero, so the
    // shot stays in place until it is destroyed.
    const engine::Vector3 d = DirectionTo(from, to);
    const engine::Quaternion rotation = d == engine::Vector3{}
                                            ? engine::Quaternion::identity()
                                            : engine::Quaternion::LookRotation(d);
    engine::GameObject* shot = engine::Object::Instantiate(projectile, from, rotation);
    if (auto* body = shot->GetComponent<engine::Rigidbody>())
        body->SetVelocity(d * speed);
    // One that never arrives does not fly on for ever.
    engine::Object::Destroy(shot, maxLife);
    return shot;
}

engine::Task ProjectileArrival(engine::Ref<engine::GameObject> projectile, float flightSeconds,
                               engine::Vector3 checkPoint) {
    co_await engine::WaitForSeconds{flightSeconds};
    // Resolved after the wait, because the shot may have been destroyed in the meantime.
    engine::GameObject* shot = projectile.get();
    if (shot && shot->activeInHierarchy() &&
        engine::Vector3::Distance(shot->transform().position(), checkPoint) <= kArrivalReach)
        engine::Object::Destroy(shot);
}

}  // namespace world
