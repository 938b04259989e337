#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"

namespace world {

// The effect anchors of a character model: arrows stuck in the body, the monster's projectile
// trail, the attack and wake effects. Everything is set on the model template.
class CrowEffect : public engine::Component {
public:
    using Anchor = engine::Ref<engine::Transform>;
    using Effect = const engine::ObjectTemplate*;

    Anchor head, body, leftHand, rightHand, leftWeapon, rightWeapon, leftFoot, rightFoot, arrow01;
    Effect headAwake = nullptr, bodyAwake = nullptr, leftHandAwake = nullptr,
           rightHandAwake = nullptr, leftWeaponAwake = nullptr, rightWeaponAwake = nullptr,
           leftFootAwake = nullptr, rightFootAwake = nullptr;
    Effect headEffect = nullptr, bodyEffect = nullptr, leftHandEffect = nullptr,
           rightHandEffect = nullptr, leftWeaponEffect = nullptr, rightWeaponEffect = nullptr,
           leftFootEffect = nullptr, rightFootEffect = nullptr;
    // The longest a trail projectile lives.
    float projectileMaxLife = 10.0f;

    static constexpr float kTrailSpeed = 300.0f;
    static constexpr float kArrowSeconds = 5.0f;

    // The seven (anchor, effect) pairs of the wake and attack passes, in pass order.
    std::array<std::pair<engine::Transform*, Effect>, 7> WakePairs() const;
    std::array<std::pair<engine::Transform*, Effect>, 7> AttackPairs() const;

    void InsertArrow(const engine::Transform& attacker, Effect arrow);
    void CrowShootTrail(Effect projectile, engine::Vector3 aim);

private:
    engine::Task ShootTrail(engine::ObjectTemplate projectile, engine::Vector3 aim);
};

}  // namespace world
