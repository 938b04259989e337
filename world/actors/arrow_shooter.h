#pragma once

#include <string>

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"

namespace world {

// The element projectiles a ranged body shoots.
struct ProjectileData {
    const engine::ObjectTemplate* normal = nullptr;
    const engine::ObjectTemplate* fire = nullptr;
    const engine::ObjectTemplate* ice = nullptr;
    const engine::ObjectTemplate* electric = nullptr;
    const engine::ObjectTemplate* poison = nullptr;
    const engine::ObjectTemplate* stone = nullptr;
    bool isNormal = false;
    bool isFire = false;
    bool isIce = false;
    bool isElec = false;
    bool isPoisn = false;
    bool isStone = false;

    const engine::ObjectTemplate* GetProjectile(bool isFire, bool isIce) const;
    // The first template whose flag is set, in element order; none without a flag.
    const engine::ObjectTemplate* FlaggedArrow() const;
};

// Launches a ranged body's arrows and skill projectiles after a delay and removes them on
// arrival.
class ArrowShooter : public engine::Component {
public:
    ProjectileData projectileData;
    engine::Ref<engine::Transform> spawner;
    float arrowSpeed = 10;
    float spawnDelay = 5;
    float arrowOffset = 10;
    // The longest a projectile lives.
    float projectileMaxLife = 10;

    void ShootArrow(engine::Vector3 target);
    void ShootSkillArrow(const engine::ObjectTemplate& projectile, engine::Vector3 target);

private:
    engine::Task Launch(const engine::ObjectTemplate* given, engine::ObjectTemplate skill,
                        engine::Vector3 target, float delay);
    engine::Task Arrive(engine::Ref<engine::GameObject> projectile, float flight,
                        engine::Vector3 target);
};

// Plays a sound effect named by an animation event or a game event.
class AnimationConfiguration : public engine::Component, public engine::AnimationEventReceiver {
public:
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void PlayAnimation(const std::string& name);
};

// The hit and release moments of the characters' animations.
class DamageAnimEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void ApplyDamage();
    void ApplyDamageWithDelay();
    void SpawnArrowAttack();
    void SpawnArrowSkill();

private:
    engine::Task WaitOneFrame();
};

}  // namespace world
