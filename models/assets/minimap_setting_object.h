#pragma once

#include <string>

#include "engine/core/data_asset.h"
#include "engine/math/vector.h"

namespace ZOR::Mobile::GameModels {

// Minimap picture and scaling of one map scene, at "_ZORClient/Data/Map/" + the scene's name.
class MinimapSettingObject : public engine::DataAsset {
public:
    std::string minimapName;  // resource path of the picture
    engine::Vector2 multiply;
    engine::Vector2 division;
    engine::Vector2 additionToPosition;
    float playerInMap = 0;
};

}  // namespace ZOR::Mobile::GameModels
