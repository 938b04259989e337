#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace ZOR::Mobile::GameModels {

// Authoring aid: places copies of one effect template in a scene.
class EffectList : public engine::Component {
public:
    std::string effectObj;  // resource path of the effect template

    // A copy of effectObj at the object's world position, under the object tagged
    // "EffectListPage" (keeping its world position); none when either is missing.
    engine::GameObject* AddEffect(engine::GameObject* sphere);
    engine::GameObject* AddEditEffect(engine::GameObject* sphere);
};

}  // namespace ZOR::Mobile::GameModels
