/*
 * Locates and reads the map catalogue and level files, then joins a level to its map. A caller
 * reads the catalogue, reads a level by the name in a map entry, and passes the parsed result to
 * AttachLevel. The functions keep no state, and both reads report back through an OperationResult.
 */
#include "models/maps/map_files.h"

#include <limits>

#include "models/constants/file_define.h"
#include "models/helpers/file_helper.h"

namespace ZOR::Mobile::GameModels {

namespace fs = std::filesystem;

fs::path MapFiles::GameDataFolder(const fs::path& dataFolder) {
    return dataFolder / "Resources" / "_ZORServer" / "Data" / "GLogic";
}

fs::path MapFiles::MapMeshFolder(const fs::path& dataFolder) {
    return dataFolder / "Resources" / "_ZORServer" / "Data" / "Map";
}

Helper::OperationResult<MapRoot> MapFiles::ReadCatalogue(const fs::path& fullPath) {
    return Helper::FileHelper::ReadJsonFile<MapRoot>(
        fullPath / std::string(Constants::FileDefine::MapListFilename));
}

// Looks for ".." anywhere in the name, so "a..b" is refused too.
bool MapFiles::IsSafeLevelFileName(std::string_view levelFile) {
    if (levelFile.find("..") != std::string_view::npos)
        return false;
    for (char c : levelFile) {
        // Plain char can be signed; without the cast, bytes from 0x80 up would compare below 0x20
        // and UTF-8 names would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

std::string MapFiles::UnsafeLevelFileNameMessage(std::string_view what, std::string_view name) {
    return "The " + std::string(what) + " '" + std::string(name) +
           "' holds a path separator, \"..\" or a control character.";
}

Helper::OperationResult<MapInfo> MapFiles::ReadLevel(const fs::path& levelFolderPath,
                                                     std::string_view levelFile) {
    if (!IsSafeLevelFileName(levelFile)) {
        Helper::OperationResult<MapInfo> refused;
        refused.Message = UnsafeLevelFileNameMessage("level file name", levelFile);
        return refused;
    }
    return Helper::FileHelper::ReadJsonFile<MapInfo>(levelFolderPath /
                                                     (std::string(levelFile) + ".json"));
}

std::string MapFiles::InvalidLevelMessage(const Map& map, std::string_view error) {
    return "Invalid Level File for Map: " + map.MapName + ". Main Error: " + std::string(error);
}

void MapFiles::AttachLevel(Map& map, GameModels::MapInfo info) {
    // info is moved from here, so the spawns below are read through map.MapInfo.
    map.MapInfo = std::move(info);
    const auto& crows = map.MapInfo->MapCrowList;
    if (crows && !crows->CrowList.empty()) {
        map.HasCrows = true;
        const size_t count = crows->CrowList.size();
        // Compared as size_t before narrowing, so a count above 2147483647 is capped instead of
        // wrapping.
        map.CrowsCount = count > static_cast<size_t>(std::numeric_limits<std::int32_t>::max())
                             ? std::numeric_limits<std::int32_t>::max()
                             : static_cast<std::int32_t>(count);
    }
}

// Returns a pointer into maps, valid only while the vector lives and is not reallocated; null when
// nothing matches.
const Map* MapFiles::FindMap(const std::vector<Map>& maps, const SNativeID& id) {
    for (const Map& map : maps) {
        if (map.MapMidSid.IsEqual(id))
            return &map;
    }
    return nullptr;
}

}  // namespace ZOR::Mobile::GameModels
