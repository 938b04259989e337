/*
 * Turns animation events into arrows and sounds. DamageAnimEvent finds the target, through the
 * player registry for avatars or AttackEnemy for the local player, and hands its position to the
 * ArrowShooter above it. The shooter waits spawnDelay, launches the projectile, then waits out the
 * flight before playing the hit sound and removing the arrow. AnimationConfiguration routes sounds
 * to the audio manager.
 */
#include "world/actors/arrow_shooter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "ui/options/i_audio_manager.h"
#include "world/actors/crow_effect.h"
#include "world/actors/i_local_player.h"
#include "world/actors/player_controller_client.h"
#include "world/actors/projectile_flight.h"
#include "world/actors/skill_fact_rules.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"

namespace world {

// Fire wins when both flags are set; with neither the result is null.
const engine::ObjectTemplate* ProjectileData::GetProjectile(bool fireOne, bool iceOne) const {
    if (fireOne)
        return fire;
    return iceOne ? ice : nullptr;
}

// The first flag set wins in the order tested, so isNormal hides all the others. With none set the
// result is null and Launch ends without a shot.
const engine::ObjectTemplate* ProjectileData::FlaggedArrow() const {
    if (isNormal)
        return normal;
    if (isFire)
        return fire;
    if (isIce)
        return ice;
    if (isElec)
        return electric;
    if (isPoisn)
        return poison;
    if (isStone)
        return stone;
    return nullptr;
}

// No template is given, so the arrow's kind is read from the flags when the delay ends, not at
// this call.
void ArrowShooter::ShootArrow(engine::Vector3 target) {
    StartTask(Launch(nullptr, {}, target, spawnDelay));
}

void ArrowShooter::ShootSkillArrow(const engine::ObjectTemplate& projectile,
                                   engine::Vector3 target) {
    // The template goes in twice: the pointer only tells Launch that one was given, and the copy
    // is what it uses.
    StartTask(Launch(&projectile, projectile, target, spawnDelay));
}

engine::Task ArrowShooter::Launch(const engine::ObjectTemplate* given, engine::ObjectTemplate skill,
                                  engine::Vector3 target, float delay) {
    co_await engine::WaitForSeconds{delay};
    // After the wait the caller's template may be gone, so the given pointer is only compared with
    // null and the task's own copy is launched.
    const engine::ObjectTemplate* projectile = given ? &skill : projectileData.FlaggedArrow();
    if (!projectile)
        co_return;
    // Read after the delay, so the arrow leaves from where the spawner is now.
    const engine::Vector3 from = spawner ? spawner->position() : transform().position();
    engine::GameObject* shot =
        LaunchProjectile(*projectile, from, target, arrowSpeed, projectileMaxLife);
    // A distance of 20 at speed 10 takes 2 seconds. A speed of zero or less would give no usable
    // time, so the maximum life stands in.
    const float flight =
        arrowSpeed > 0 ? engine::Vector3::Distance(from, target) / arrowSpeed : projectileMaxLife;
    StartTask(Arrive(engine::Ref<engine::GameObject>(shot), flight, target));
}

engine::Task ArrowShooter::Arrive(engine::Ref<engine::GameObject> projectile, float flight,
                                  engine::Vector3 target) {
    co_await engine::WaitForSeconds{flight};
    // The sound does not depend on the projectile still existing.
    if (auto* sound = GetComponent<AnimationConfiguration>())
        sound->PlayAnimation("arrowhit");
    engine::GameObject* shot = projectile.get();
    // The projectile may have been destroyed or deactivated during the flight. One that is farther
    // than kArrivalReach from the raised target is left alone.
    if (shot && shot->activeInHierarchy() &&
        engine::Vector3::Distance(shot->transform().position(),
                                  target + engine::Vector3::up() * arrowOffset) <= kArrivalReach)
        engine::Object::Destroy(shot);
}

bool AnimationConfiguration::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The table from event names to methods is built once, on the first event, and serves every
    // instance.
    static const engine::AnimationOperations<AnimationConfiguration> ops{
        {"PlayAnimation", &AnimationConfiguration::PlayAnimation}};
    return ops.Call(*this, event);
}

void AnimationConfiguration::PlayAnimation(const std::string& name) {
    ui::IAudioManager* audio = ui::IAudioManager::instance.get();
    if (!audio)
        return;
    // Under a local player the sound plays without a source of its own. For anyone else it goes
    // through this object's AudioSource, and without one nothing is heard.
    if (GetComponentInParent<ILocalPlayer>()) {
        audio->PlaySfx(name);
        return;
    }
    if (auto* source = GetComponent<engine::AudioSource>())
        audio->PlaySfx(name, *source);
}

bool DamageAnimEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    static const engine::AnimationOperations<DamageAnimEvent> ops{
        {"ApplyDamage", &DamageAnimEvent::ApplyDamage},
        {"ApplyDamageWithDelay", &DamageAnimEvent::ApplyDamageWithDelay},
        {"SpawnArrowAttack", &DamageAnimEvent::SpawnArrowAttack},
        {"SpawnArrowSkill", &DamageAnimEvent::SpawnArrowSkill}};
    return ops.Call(*this, event);
}

void DamageAnimEvent::ApplyDamage() {
    // The hit itself comes from the server.
}

void DamageAnimEvent::ApplyDamageWithDelay() {
    StartTask(WaitOneFrame());
}

engine::Task DamageAnimEvent::WaitOneFrame() {
    co_await engine::NextFrame{};
}

namespace {

// Looks the target up at the moment of the event; null without a registry.
IActor* AvatarTarget(const PlayerControllerClient& avatar) {
    PlayerHandler* handler = PlayerHandler::Instance.get();
    return handler ? handler->GetActor(&avatar.TargetID) : nullptr;
}

}  // namespace

void DamageAnimEvent::SpawnArrowAttack() {
    auto* shooter = GetComponentInParent<ArrowShooter>();
    // Objects with this tag take their target from the avatar and always return here, so they
    // never reach the local player's path.
    if (gameObject().CompareTag("EnvPlayer")) {
        auto* avatar = GetComponentInParent<PlayerControllerClient>();
        IActor* target = avatar ? AvatarTarget(*avatar) : nullptr;
        if (target && shooter)
            shooter->ShootArrow(target->GetPosition() +
                                engine::Vector3::up() * shooter->arrowOffset);
        return;
    }
    ILocalPlayer* own = GetComponentInParent<ILocalPlayer>();
    if (!own)
        return;
    ResourcesManager* resources = ResourcesManager::instance.get();
    const engine::ObjectTemplate* arrow = resources ? resources->GetArrowCrowBody() : nullptr;
    engine::GameObject* enemy = own->AttackEnemy();
    if (shooter && enemy)
        shooter->ShootArrow(enemy->transform().position() +
                            engine::Vector3::up() * shooter->arrowOffset);
    // Separate from the shot: the enemy's CrowEffect gets the arrow even when there is no shooter.
    if (enemy) {
        if (auto* effects = enemy->GetComponentInChildren<CrowEffect>(true))
            effects->InsertArrow(transform(), arrow);
    }
}

void DamageAnimEvent::SpawnArrowSkill() {
    auto* shooter = GetComponentInParent<ArrowShooter>();
    if (!shooter)
        return;
    // Shared by both paths below. It ends without a shot when the skill is unknown, names no
    // projectile or its template does not load.
    auto launch = [shooter](const ZOR::Mobile::GameModels::SNativeID& id, engine::Vector3 at) {
        const auto* skill = FindSkillObject(id);
        if (!skill || skill->skillProjectile.empty())
            return;
        if (const auto* projectile = engine::Resources::LoadTemplate(skill->skillProjectile))
            shooter->ShootSkillArrow(*projectile,
                                     at + engine::Vector3::up() * shooter->arrowOffset);
    };
    // The avatar is tested first, and its return keeps the local path from running even when it
    // has no target.
    if (auto* avatar = GetComponentInParent<PlayerControllerClient>()) {
        if (IActor* target = AvatarTarget(*avatar))
            launch(avatar->ActiveSkillId, target->GetPosition());
        return;
    }
    if (ILocalPlayer* own = GetComponentInParent<ILocalPlayer>()) {
        if (engine::GameObject* enemy = own->AttackEnemy())
            launch(own->GetActiveSkill(), enemy->transform().position());
    }
}

}  // namespace world
