/*
 * Declares the component that links the constants asset, the rule record built from it and the
 * visible effects of game events. Awake must run before instance or defaultCharset2 is used, and
 * both can still be empty afterwards if the conversion failed or the object was destroyed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "models/assets/default_charset_object.h"
#include "models/character/default_char_set.h"

namespace ZOR::Mobile::GameModels {

// Persistent holder of the game-logic constants; also plays the short effects of game events
// and keeps the single target marker.
class DefaultCharset : public engine::Component {
public:
    static engine::Ref<DefaultCharset> instance;

    std::optional<DefaultCharSet> defaultCharset2;  // absent until built
    // Must be set before Awake, the only place that starts the conversion; the event methods skip
    // their effect while it is null.
    std::shared_ptr<DefaultCharsetObject> defaultCharset;

    void Awake() override;

    void OnPlayerLevelUp(engine::Transform* transform);
    void OnPlayerRespawn(float x, float y, float z, engine::Transform* transform);
    void OnLearnSkill(engine::Transform* transform);
    void OnEnemyRespawn(engine::Transform* transform);
    void OnEnemyDeath(engine::Transform* transform);
    void OnUnitPointer(engine::Transform* transform);
    void OnDestroyParticle(engine::GameObject* particle);

    // Null until OnUnitPointer has created a marker, so callers must test the result.
    engine::GameObject* targetMarker() const { return targetEffect.get(); }

private:
    void LoadCharSet2();
    void PlayEffect(const std::string& templatePath, engine::Vector3 eulerDegrees,
                    engine::Transform* transform);
    engine::Task DestoryAfterSeconds(float seconds, engine::Ref<engine::GameObject> particle);

    engine::Ref<engine::GameObject> targetEffect;
};

}  // namespace ZOR::Mobile::GameModels
