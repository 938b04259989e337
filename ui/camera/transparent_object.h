#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ui {

// Fades scenery on the "Transparent" layer that hides the local player from the main camera
// to half opacity, and back once the view is clear or blocked by something else.
class TransparentObject final : public engine::Component {
public:
    std::set<engine::GameObject*> fadedObjects;
    std::map<engine::GameObject*, float> objectHitTimers;
    float opacityValue = 0.5f;
    float fadeDuration = 0.5f;
    float fadeActivationTime = 0.5f;
    engine::Ref<engine::Transform> player;
    float maxDistance = 80;
    bool isFading = false;

    void FixedUpdate() override;

    // Whether the object's materials before its fade are still kept for its fade back.
    bool HasRecordedMaterials(const engine::GameObject& object) const;

private:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    // Each renderer under an object with the materials it had before the fade.
    struct Record {
        engine::Ref<engine::GameObject> object;
        std::vector<std::pair<engine::Ref<engine::Renderer>, Materials>> renderers;
    };
    // The one fade task an object has at a time.
    struct Fade {
        engine::TaskHandle task;
        bool toTransparent = false;
    };

    void Block(engine::GameObject& object);
    void LowerOpacity(engine::GameObject& object);
    void RevertAll();
    void StopFade(engine::GameObject* object);
    engine::Task FadeToTransparent(engine::Ref<engine::GameObject> object);
    engine::Task FadeBack(engine::GameObject* key);
    float Progress(float elapsed) const;

    std::map<engine::GameObject*, Record> recorded_;
    std::map<engine::GameObject*, Fade> fades_;
    bool viewClear_ = false;
};

}  // namespace ui
