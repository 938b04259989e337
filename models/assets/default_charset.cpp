/*
 * Keeps one DefaultCharset alive across scenes, converts its data asset into the rule record and
 * shows effects for game events. Most event methods only pick a template path and a rotation and
 * hand them to PlayEffect, which places a copy, parents it to the object tagged EffectListPage and
 * starts a task that destroys it after kEffectSeconds. The target marker takes another path:
 * OnUnitPointer creates it once and then moves it from target to target.
 */
#include "models/assets/default_charset.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/singleton.h"
#include "models/assets/data_asset_converter.h"
#include "models/assets/experience_table.h"

namespace ZOR::Mobile::GameModels {

namespace {
// The effects' fixed rotations, as the engine's Euler angles in degrees.
constexpr engine::Vector3 kEffectRotation{-89.98f, 0.0f, -103.733f};
constexpr engine::Vector3 kBloodRotation{-90.0f, 0.0f, 0.0f};
constexpr float kEffectSeconds = 5.0f;
}  // namespace

engine::Ref<DefaultCharset> DefaultCharset::instance;

void DefaultCharset::Awake() {
    // The test against this lets the registered object pass if Awake runs on it again. A duplicate
    // loses its whole game object, not just this component, and returns before it can replace
    // instance.
    if (DefaultCharset* current = instance.get(); current && current != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<DefaultCharset>(this);
    LoadCharSet2();
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void DefaultCharset::LoadCharSet2() {
    // The optional stays empty after a failed conversion, so a further call tries again, while a
    // finished record is never rebuilt.
    if (defaultCharset2)
        return;
    // Catching here lets Awake go on to DontDestroyOnLoad, so the holder survives and can still
    // play effects when the conversion fails.
    try {
        defaultCharset2 = DataAssetConverter::ConvertToDefaultCharSet(
            defaultCharset.get(), GetComponent<ExperienceTable>());
    } catch (const std::exception& e) {
        // Without the record the rule engine cannot start; the log says why.
        engine::Log::Error(e.what());
    }
}

void DefaultCharset::PlayEffect(const std::string& templatePath, engine::Vector3 eulerDegrees,
                                engine::Transform* transform) {
    if (!transform)
        return;
    const engine::ObjectTemplate* effect = engine::Resources::LoadTemplate(templatePath);
    if (!effect) {
        engine::Log::Warning("DefaultCharset: no effect template at '{}'.", templatePath);
        return;
    }
    // Template and page are both found before Instantiate, so a failed lookup leaves no stray copy
    // in the scene.
    engine::GameObject* page = engine::GameObject::FindWithTag("EffectListPage");
    if (!page) {
        engine::Log::Warning("DefaultCharset: no object tagged EffectListPage.");
        return;
    }
    engine::GameObject* particle = engine::Object::Instantiate(
        *effect, transform->position(), engine::Quaternion::Euler(eulerDegrees));
    particle->transform().SetParent(&page->transform(), true);
    // The task holds a Ref rather than the raw pointer because the particle may be destroyed by
    // other means during the wait; OnDestroyParticle then receives null and does nothing.
    StartTask(DestoryAfterSeconds(kEffectSeconds, engine::Ref<engine::GameObject>(particle)));
}

void DefaultCharset::OnPlayerLevelUp(engine::Transform* transform) {
    if (defaultCharset)
        PlayEffect(defaultCharset->psLEVELUP_EFFECT, kEffectRotation, transform);
}

void DefaultCharset::OnPlayerRespawn(float x, float y, float z, engine::Transform* transform) {
    if (!transform)
        return;
    // The move comes first because PlayEffect reads the transform's position; in the other order
    // the effect would appear where the player died. The move also happens without a data asset.
    transform->SetPosition({x, y, z});
    if (defaultCharset)
        PlayEffect(defaultCharset->psREBIRTH_EFFECT, kEffectRotation, transform);
}

void DefaultCharset::OnLearnSkill(engine::Transform* transform) {
    if (defaultCharset)
        PlayEffect(defaultCharset->psSKILL_LEARN_EFFECT, kEffectRotation, transform);
}

void DefaultCharset::OnEnemyRespawn(engine::Transform* transform) {
    if (defaultCharset)
        PlayEffect(defaultCharset->psMOB_GEM_EFFECT, kEffectRotation, transform);
}

void DefaultCharset::OnEnemyDeath(engine::Transform* transform) {
    if (defaultCharset)
        PlayEffect(defaultCharset->psMOB_DIE_BLOOD, kBloodRotation, transform);
}

void DefaultCharset::OnUnitPointer(engine::Transform* transform) {
    if (!transform)
        return;
    // Passing false keeps the marker's local offset, so it jumps to the new target instead of
    // staying at its old world position. If the marker is gone, get() gives null and a new one is
    // made below.
    if (engine::GameObject* marker = targetEffect.get()) {
        marker->transform().SetParent(transform, false);
        return;
    }
    if (!defaultCharset)
        return;
    const engine::ObjectTemplate* t =
        engine::Resources::LoadTemplate(defaultCharset->psTARGET_EFFECT);
    if (!t) {
        engine::Log::Warning("DefaultCharset: no target marker template at '{}'.",
                             defaultCharset->psTARGET_EFFECT);
        return;
    }
    targetEffect = engine::Ref<engine::GameObject>(engine::Object::Instantiate(*t, transform));
}

engine::Task DefaultCharset::DestoryAfterSeconds(float seconds,
                                                 engine::Ref<engine::GameObject> particle) {
    co_await engine::WaitForSeconds(seconds);
    OnDestroyParticle(particle.get());
}

void DefaultCharset::OnDestroyParticle(engine::GameObject* particle) {
    if (particle)
        engine::Object::Destroy(particle);
}

}  // namespace ZOR::Mobile::GameModels
