/*
 * Casts a ray from the main camera to the player each physics step and fades out what blocks it.
 * Block times the blocker and, past the activation time, passes it to LowerOpacity, which records
 * its materials and starts FadeToTransparent. When nothing on the layer blocks, RevertAll starts
 * FadeBack, which restores the recorded materials and drops the record. The fades run across
 * frames, so fades_ keeps each task for StopFade to end before another starts on the same object.
 */
#include "ui/camera/transparent_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "ui/hud/i_hud_hub.h"

namespace ui {

namespace {

// The ray's target is found by its place among the player's children, so reordering them changes
// what is tested.
constexpr std::size_t kLookAtChild = 5;

// Lowered alpha shows only on a material that blends, so copies pass through here before their
// alpha moves.
void SwitchToAlphaBlending(engine::Material& m) {
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(3000);
}

void SetAlpha(engine::Material& m, float alpha) {
    engine::Color c = m.color();
    c.a = alpha;
    m.SetColor(c);
}

}  // namespace

// A duration of zero or less counts as finished, which avoids the division; with 0.5, an elapsed
// 0.1 gives 0.2.
float TransparentObject::Progress(float elapsed) const {
    return fadeDuration > 0 ? std::clamp(elapsed / fadeDuration, 0.f, 1.f) : 1.f;
}

bool TransparentObject::HasRecordedMaterials(const engine::GameObject& object) const {
    return recorded_.count(const_cast<engine::GameObject*>(&object)) != 0;
}

void TransparentObject::FixedUpdate() {
    IHudHub* hub = IHudHub::Instance.get();
    if (!hub)
        return;
    const engine::Ref<engine::Transform> coordinate = hub->playerCoordinate();
    if (!coordinate)
        return;
    if (!player)
        player = coordinate->GetChild(kLookAtChild);
    const engine::Camera* camera = engine::Camera::main();
    if (!player || !camera)
        return;

    const engine::Vector3 origin = camera->transform().position();
    engine::RaycastHit hit;
    engine::GameObject* blocking = nullptr;
    bool clear = false;
    if (engine::Physics::Raycast(origin, (player->position() - origin).normalized(), hit,
                                 maxDistance)) {
        engine::GameObject& object = hit.collider->gameObject();
        // Only a hit on the target child itself counts as clear. An obstacle on another layer is
        // neither clear nor blocking, so faded objects still revert.
        if (hit.transform() == player.get())
            clear = true;
        else if (object.layer() == engine::LayerMask::NameToLayer("Transparent"))
            blocking = &object;
    }
    // Only a change to a clear view is worth a line; it would come every step otherwise.
    if (clear && !viewClear_)
        engine::Log::Info("No obstacles between camera and player.");
    viewClear_ = clear;

    if (blocking)
        Block(*blocking);
    else
        RevertAll();
    // Blocking time must be unbroken: after 0.3 s and one step without blocking, an object starts
    // again from 0.
    for (auto& [object, timer] : objectHitTimers) {
        if (object != blocking)
            timer = 0;
    }
}

void TransparentObject::Block(engine::GameObject& object) {
    float& timer = objectHitTimers[&object];
    timer += engine::Time::fixedDeltaTime();
    // Membership in fadedObjects keeps a lasting block from requesting the fade again every step.
    if (timer >= fadeActivationTime && !fadedObjects.count(&object)) {
        LowerOpacity(object);
        fadedObjects.insert(&object);
    }
}

void TransparentObject::LowerOpacity(engine::GameObject& object) {
    // An object blocked again during its fade back still wears faded copies. Keeping the existing
    // record stops those from replacing the originals.
    if (!recorded_.count(&object)) {
        Record record{engine::Ref<engine::GameObject>(&object), {}};
        for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true))
            record.renderers.emplace_back(engine::Ref<engine::Renderer>(r), r->sharedMaterials());
        recorded_.emplace(&object, std::move(record));
    }
    if (isFading)
        return;
    StopFade(&object);
    fades_[&object] = {StartTask(FadeToTransparent(engine::Ref<engine::GameObject>(&object))),
                       true};
}

void TransparentObject::RevertAll() {
    for (engine::GameObject* object : fadedObjects) {
        if (!recorded_.count(object))
            continue;
        StopFade(object);
        fades_[object] = {StartTask(FadeBack(object)), false};
    }
    fadedObjects.clear();
}

void TransparentObject::StopFade(engine::GameObject* object) {
    const auto it = fades_.find(object);
    if (it == fades_.end())
        return;
    // A stopped task never reaches its own last lines, so isFading is cleared here for it; left
    // set, it would make LowerOpacity turn away later fades.
    if (it->second.task.isRunning()) {
        StopTask(it->second.task);
        if (it->second.toTransparent)
            isFading = false;
    }
    fades_.erase(it);
}

// Fades the renderers one after another, each over fadeDuration, so three renderers at 0.5 s take
// about 1.5 s.
engine::Task TransparentObject::FadeToTransparent(engine::Ref<engine::GameObject> object) {
    isFading = true;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true))
        renderers.emplace_back(r);
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (!renderer)
            continue;
        // Copies made once per renderer; only their alpha moves while the fade runs.
        Materials faded;
        Materials copies;
        for (const auto& source : renderer->sharedMaterials()) {
            // Each source adds exactly one entry to faded, so the material slots stay aligned.
            // Null and already transparent ones are passed on as they are and keep their alpha.
            if (!source || source->GetTag("RenderType", false) == "Transparent") {
                faded.push_back(source);
                continue;
            }
            auto copy = std::make_shared<engine::Material>(*source);
            SwitchToAlphaBlending(*copy);
            SetAlpha(*copy, 1);
            faded.push_back(copy);
            copies.push_back(copy);
        }
        renderer->SetMaterials(faded);
        for (float elapsed = 0; elapsed < fadeDuration; elapsed += engine::Time::deltaTime()) {
            // With opacityValue 0.5, half the duration gives 1 - 0.5 * 0.5 = 0.75.
            for (const auto& copy : copies)
                SetAlpha(*copy, 1 + (opacityValue - 1) * Progress(elapsed));
            co_await engine::NextFrame{};
            // The renderer may have gone during the wait; the loop then moves on to the next one.
            if (!renderer)
                break;
        }
    }
    isFading = false;
}

// The raw pointer serves only as a map key; the object itself is reached through the record's
// reference, which can be tested.
engine::Task TransparentObject::FadeBack(engine::GameObject* key) {
    const auto it = recorded_.find(key);
    if (it == recorded_.end())
        co_return;
    const engine::Ref<engine::GameObject> object = it->second.object;
    if (!object) {
        recorded_.erase(it);
        co_return;
    }
    std::vector<std::pair<engine::Ref<engine::Renderer>, Materials>> renderers;
    // Copied once more because some slots may hold shared materials, whose alpha must not change
    // for other users.
    for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true)) {
        Materials copies;
        for (const auto& m : r->sharedMaterials())
            copies.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
        r->SetMaterials(copies);
        renderers.emplace_back(engine::Ref<engine::Renderer>(r), std::move(copies));
    }
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += engine::Time::deltaTime()) {
        // The reverse ramp, from opacityValue up to 1. All renderers move together here, so the
        // fade back takes one fadeDuration in total.
        const float alpha = opacityValue + (1 - opacityValue) * Progress(elapsed);
        for (const auto& [renderer, copies] : renderers) {
            for (const auto& copy : copies) {
                if (copy)
                    SetAlpha(*copy, alpha);
            }
        }
        co_await engine::NextFrame{};
    }
    // Each renderer gets back the materials it had itself before the fade.
    const auto done = recorded_.find(key);
    // Sought again after the waits, rather than relying on the iterator taken before them.
    if (done != recorded_.end()) {
        for (const auto& [renderer, materials] : done->second.renderers) {
            if (renderer && !materials.empty())
                renderer->SetSharedMaterials(materials);
        }
        // Dropping the record makes the next fade record the materials afresh.
        recorded_.erase(done);
    }
    fades_.erase(key);
}

}  // namespace ui
