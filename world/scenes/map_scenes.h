#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "models/assets/maplist_object.h"
#include "world/scenes/map_mesh_object.h"

namespace engine {
class NavMesh;
}

namespace world {

// The map scenes: one per map of the map list, named like its level file and built from that
// level file and the map's ground mesh in the data folder.
class MapScenes {
public:
    static constexpr const char* MapListPath = "_ZORClient/Database/MapList";
    static constexpr const char* MapMeshFolder = "_ZORClient/Data/MapMesh/";
    static constexpr const char* CrowDatabasePath = "Database/CrowDatabase";

    // Registers a scene for every map whose level name is safe; a name already registered
    // keeps its first builder. Answers how many were registered.
    static int Register(std::shared_ptr<ZOR::Mobile::GameModels::MaplistObject> mapList);
    // The same with the map list asset of the data folder; none (logged) when it cannot be read.
    static int RegisterFromData();

    // A map list holder for a scene that enters the maps (the character scene), with the map
    // list asset of the data folder.
    static void AddMaplist(engine::GameObject& object);

    // Fills the scene being built: the map list and catalogue holders, the level's entry
    // requirements, gates and spawn points, the ground with its collider and navigation
    // mesh, the character container and the own unit's creator. A missing level or mesh is
    // logged and leaves its part out.
    static void Build(const ZOR::Mobile::GameModels::Maps& map,
                      std::shared_ptr<ZOR::Mobile::GameModels::MaplistObject> mapList);

    // The map's ground mesh, read once.
    static std::shared_ptr<MapMeshObject> LoadMesh(std::string_view levelFile);
    // The navigation mesh built from the map's ground mesh, built once per level.
    static std::shared_ptr<const engine::NavMesh> NavMeshOf(
        const std::string& levelFile, const std::shared_ptr<const MapMeshObject>& mesh);
};

}  // namespace world
