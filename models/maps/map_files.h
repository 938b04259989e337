#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "models/helpers/operation_result.h"
#include "models/maps/map_info.h"
#include "models/maps/map_root.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// Reading the map catalogue and level files, as every reader of them does it.
class MapFiles {
public:
    // The application's data folder followed by "Resources", "_ZORServer", "Data", "GLogic".
    static std::filesystem::path GameDataFolder(const std::filesystem::path& dataFolder);
    // The folder of the map meshes beside it: "Resources", "_ZORServer", "Data", "Map".
    static std::filesystem::path MapMeshFolder(const std::filesystem::path& dataFolder);

    // fullPath joined with "maplist.json".
    static Helper::OperationResult<MapRoot> ReadCatalogue(const std::filesystem::path& fullPath);

    // levelFolderPath joined with levelFile and ".json". A name that could leave the folder
    // is refused without touching the file system.
    static Helper::OperationResult<MapInfo> ReadLevel(const std::filesystem::path& levelFolderPath,
                                                      std::string_view levelFile);

    // An authored name: no path separator, no ".." and no control character ("Forest Map" and
    // "Map.01" are fine); empty is allowed and names the file ".json".
    static bool IsSafeLevelFileName(std::string_view levelFile);
    // "The {what} '{name}' holds a path separator, ".." or a control character."
    static std::string UnsafeLevelFileNameMessage(std::string_view what, std::string_view name);

    // "Invalid Level File for Map: {MapName}. Main Error: {error}".
    static std::string InvalidLevelMessage(const Map& map, std::string_view error);

    // Attaches the level and counts its spawns into HasCrows and CrowsCount.
    static void AttachLevel(Map& map, GameModels::MapInfo info);

    // The first map whose identifier equals the asked one in both halves.
    static const Map* FindMap(const std::vector<Map>& maps, const SNativeID& id);
};

}  // namespace ZOR::Mobile::GameModels
