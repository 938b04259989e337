/*
 * Reads the map catalogue together with the level of the active scene, and answers map and monster
 * lookups from what it holds. Load fills maps_, which GetMap searches, while OnValidate loads the
 * database that GetMobNpcObject needs. Unlike GameMapHandler it reads a single level and attaches
 * it to the first map.
 */
#include "world/maps/json_importer.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/data/shared_records_json.h"
#include "models/maps/map_files.h"
#include "world/maps/map_crow_list_component.h"

namespace world {

using namespace ZOR::Mobile::GameModels;
using ZOR::Mobile::Helper::OperationResult;

engine::Ref<JSONImporter> JSONImporter::Instance;

void JSONImporter::Awake() {
    OnValidate();
}

void JSONImporter::OnValidate() {
    // The latest importer takes the place of any earlier one.
    Instance = engine::Ref<JSONImporter>(this);
    database = engine::Resources::Load<MobNpcDatabaseObject>("Database/CrowDatabase");
}

OperationResult<MapRoot> JSONImporter::Load(const std::filesystem::path& fullPath,
                                            std::string_view levelFolder) {
    auto result = MapFiles::ReadCatalogue(fullPath);
    if (!result.Succcess)
        return result;
    // Copied once the catalogue has been read: an unreadable catalogue keeps the earlier maps, but
    // a level that fails below leaves the new ones in place.
    maps_ = result.Data->Map;
    if (maps_.empty()) {
        // The level is attached to the first map: there must be one.
        result.Succcess = false;
        result.Message = "The map catalogue holds no map.";
        return result;
    }
    auto level = LoadLevelFile(fullPath / levelFolder);
    if (!level.Succcess) {
        result.Succcess = false;
        result.Message = MapFiles::InvalidLevelMessage(maps_.front(), level.Message);
        return result;
    }
    // A reference into maps_, so the level is attached to the stored map itself.
    Map& first = maps_.front();
    MapFiles::AttachLevel(first, std::move(*level.Data));
    if (first.HasCrows)
        engine::Log::Info("Map: {0} have {1} crows.", first.MapName, first.CrowsCount);
    // Copied back so that the returned catalogue carries the attached level too.
    result.Data->Map = maps_;
    return result;
}

OperationResult<MapInfo> JSONImporter::LoadLevelFile(const std::filesystem::path& levelFolderPath) {
    // The file is chosen by the scene's name, not by the map's LevelFile.
    return MapFiles::ReadLevel(levelFolderPath, engine::SceneManager::GetActiveScene().name());
}

const Map* JSONImporter::GetMap(const SNativeID& id) const {
    return MapFiles::FindMap(maps_, id);
}

const MobNpcObject* JSONImporter::GetMobNpcObject(std::int32_t midId, std::int32_t subId) const {
    return CrowScrptTable::Find(database.get(), midId, subId);
}

void JSONImporter::TriggerOnValidate() {
    // Does nothing when no spawn list is found.
    if (auto* crows = GetComponentInChildren<MapCrowList>(true))
        crows->LoadCrow();
}

}  // namespace world
