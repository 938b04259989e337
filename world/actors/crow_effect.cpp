/*
 * Pairs a model's anchors with its effect templates and produces the arrow visuals: one that
 * sticks in a struck body and one that flies from the right hand. The pair arrays are built on
 * each call from the current anchors and may hold nulls, so callers test both halves of a pair.
 * The flying shot is started as a task, which launches the projectile and hands it to a second
 * task timed for its arrival.
 */
#include "world/actors/crow_effect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "world/actors/projectile_flight.h"

namespace world {

std::array<std::pair<engine::Transform*, CrowEffect::Effect>, 7> CrowEffect::WakePairs() const {
    return {{{head.get(), headAwake},
             {leftHand.get(), leftHandAwake},
             {rightHand.get(), rightHandAwake},
             {leftWeapon.get(), leftWeaponAwake},
             {rightWeapon.get(), rightWeaponAwake},
             {leftFoot.get(), leftFootAwake},
             {rightFoot.get(), rightFootAwake}}};
}

std::array<std::pair<engine::Transform*, CrowEffect::Effect>, 7> CrowEffect::AttackPairs() const {
    return {{{head.get(), headEffect},
             {leftHand.get(), leftHandEffect},
             {rightHand.get(), rightHandEffect},
             {leftWeapon.get(), leftWeaponEffect},
             {rightWeapon.get(), rightWeaponEffect},
             {leftFoot.get(), leftFootEffect},
             {rightFoot.get(), rightFootEffect}}};
}

void CrowEffect::InsertArrow(const engine::Transform& attacker, Effect arrow) {
    engine::Transform* anchor = arrow01.get();
    if (!arrow || !anchor)
        return;
    const int r = engine::Random::Range(0, 100);
    engine::GameObject* stuck = engine::Object::Instantiate(*arrow, anchor);
    engine::Transform& t = stuck->transform();
    engine::Vector3 local = t.localPosition();
    // Scatters the height so repeated arrows do not overlap: r = 0 shifts by -1.56, r = 50 by
    // -0.26 and r = 99 by about 1.01.
    local.y += ((static_cast<float>(r) - 50.0f) / 50.0f - 0.2f) * 1.3f;
    t.SetLocalPosition(local);
    // fmod keeps the sign of its input, so a yaw of -90 stays -90 here and becomes 270 below.
    float yaw = std::fmod(attacker.eulerAngles().y, 360.0f);
    if (yaw < 0)
        yaw += 360.0f;
    t.SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    engine::Object::Destroy(stuck, kArrowSeconds);
}

void CrowEffect::CrowShootTrail(Effect projectile, engine::Vector3 aim) {
    if (!rightHand || !projectile)
        return;
    StartTask(ShootTrail(*projectile, aim));
}

// The template is taken by value because the task outlives the call that started it.
engine::Task CrowEffect::ShootTrail(engine::ObjectTemplate projectile, engine::Vector3 aim) {
    co_await engine::WaitForSeconds{0};
    // The hand is looked up again after the wait, since the model may have gone in the meantime.
    engine::Transform* hand = rightHand.get();
    if (!hand)
        co_return;
    const engine::Vector3 from = hand->position();
    engine::GameObject* shot =
        LaunchProjectile(projectile, from, aim, kTrailSpeed, projectileMaxLife);
    // Travel time at constant speed: 600 units at 300 per second take 2 seconds.
    const float flight = engine::Vector3::Distance(from, aim) / kTrailSpeed;
    StartTask(ProjectileArrival(engine::Ref<engine::GameObject>(shot), flight,
                                aim + engine::Vector3::up() * 14.0f));
}

}  // namespace world
