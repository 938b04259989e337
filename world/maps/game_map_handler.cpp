/*
 * Loads the map catalogue, attaches a level to each map and answers lookups from the stored list.
 * Awake publishes the component and runs Load, which builds the list locally and stores it only at
 * the end; GetMap and Maps read that stored list, so both give nothing until a catalogue was read.
 */
#include "world/maps/game_map_handler.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "models/data/shared_records_json.h"
#include "models/maps/map_files.h"

namespace world {

using ZOR::Mobile::GameModels::Map;
using ZOR::Mobile::GameModels::MapFiles;
using ZOR::Mobile::GameModels::MapRoot;
using ZOR::Mobile::GameModels::SNativeID;

engine::Ref<GameMapHandler> GameMapHandler::Instance;

void GameMapHandler::Awake() {
    if (!Instance)
        Instance = engine::Ref<GameMapHandler>(this);
    auto result = Load(MapFiles::GameDataFolder(engine::Application::dataPath()), "Level");
    if (!result.Succcess)
        engine::Log::Warning(result.Message);
}

ZOR::Mobile::Helper::OperationResult<MapRoot> GameMapHandler::Load(
    const std::filesystem::path& fullPath, std::string_view levelFolder) {
    auto result = MapFiles::ReadCatalogue(fullPath);
    if (!result.Succcess) {
        _maps.reset();
        return result;
    }
    // The list leaves the result here and goes back at the end, so both hold the attached levels.
    std::vector<Map> maps = std::move(result.Data->Map);
    const std::filesystem::path levelPath = fullPath / levelFolder;
    for (Map& map : maps) {
        auto level = MapFiles::ReadLevel(levelPath, map.LevelFile);
        if (level.Succcess) {
            MapFiles::AttachLevel(map, std::move(*level.Data));
        } else {
            result.Succcess = false;
            // Each failure overwrites the message, so after two bad levels the text names the
            // later one.
            result.Message = MapFiles::InvalidLevelMessage(map, level.Message);
        }
    }
    _maps = maps;
    result.Data->Map = std::move(maps);
    return result;
}

const Map* GameMapHandler::GetMap(const SNativeID& id) const {
    if (!_maps)
        return nullptr;
    return MapFiles::FindMap(*_maps, id);
}

const std::vector<Map>& GameMapHandler::Maps() const {
    // A static empty list gives the returned reference something lasting to point to.
    static const std::vector<Map> none;
    return _maps ? *_maps : none;
}

int GameMapHandler::Count() const {
    return static_cast<int>(Maps().size());
}

}  // namespace world
