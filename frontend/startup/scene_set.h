#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace frontend {

// Describes a set of scene parts; nothing reads it. Its name is the asset's name.
class SceneSet : public engine::DataAsset {
public:
    std::string description;
    std::string environment;
    std::vector<engine::Ref<engine::GameObject>> sceneParts;

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::string& Environment() const { return environment; }
    const std::vector<engine::Ref<engine::GameObject>>& SceneParts() const { return sceneParts; }
};

class SceneGroupSet : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<SceneSet>> sceneSets;
    const std::vector<std::shared_ptr<SceneSet>>& SceneSets() const { return sceneSets; }
};

}  // namespace frontend
