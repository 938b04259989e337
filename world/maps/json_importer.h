#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/assets/mob_npc_database_object.h"
#include "models/helpers/operation_result.h"
#include "models/maps/map_root.h"

namespace world {

// Authoring tool: reads the map catalogue and the active scene's level file back.
class JSONImporter : public engine::Component {
public:
    static engine::Ref<JSONImporter> Instance;

    // Publishes itself and takes the monster database of "Database/CrowDatabase".
    void Awake() override;
    void OnValidate();

    ZOR::Mobile::Helper::OperationResult<ZOR::Mobile::GameModels::MapRoot> Load(
        const std::filesystem::path& fullPath, std::string_view levelFolder);
    ZOR::Mobile::Helper::OperationResult<ZOR::Mobile::GameModels::MapInfo> LoadLevelFile(
        const std::filesystem::path& levelFolderPath);

    const ZOR::Mobile::GameModels::Map* GetMap(const ZOR::Mobile::GameModels::SNativeID& id) const;
    const ZOR::Mobile::GameModels::MobNpcObject* GetMobNpcObject(std::int32_t midId,
                                                                 std::int32_t subId) const;
    // Runs LoadCrow of the first spawn list on this object or its children.
    void TriggerOnValidate();

    const std::vector<ZOR::Mobile::GameModels::Map>& Maps() const { return maps_; }
    int Count() const { return static_cast<int>(maps_.size()); }

private:
    std::vector<ZOR::Mobile::GameModels::Map> maps_;
    std::shared_ptr<ZOR::Mobile::GameModels::MobNpcDatabaseObject> database;
};

}  // namespace world
