/*
 * Gives the code that spawns effects one place to find a character's attachment points; it only
 * stores references, and parenting an effect to one is left to its users.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ZOR::Mobile::GameModels {

// The anchors on a character where skill effects are attached.
class EffectClientSpawner : public engine::Component {
public:
    // An anchor may be unset or its transform gone, so test get() before attaching anything.
    engine::Ref<engine::Transform> headEffectContainer;
    engine::Ref<engine::Transform> rightHandEffectContainer;
    engine::Ref<engine::Transform> leftHandEffectContainer;
    engine::Ref<engine::Transform> rightFootEffectContainer;
    engine::Ref<engine::Transform> leftFootEffectContainer;
    engine::Ref<engine::Transform> mainBodyEffectContainer;
    engine::Ref<engine::Transform> mainBodyParentEffectContainer;
    engine::Ref<engine::Transform> floorEffectContainer;
    engine::Ref<engine::Transform> projectileContainer;
    engine::Ref<engine::Transform> swordEffectContainer;
};

}  // namespace ZOR::Mobile::GameModels
