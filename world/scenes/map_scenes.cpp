/*
 * Registers one scene builder per usable map and, when a scene is built, fills it from the level
 * file, the ground mesh and a fixed set of helper objects. Register only stores the builders;
 * Build does the loading and creates the objects. Assets that fail to load are logged and come
 * back as null, so the steps that need them check or pass on null instead of handling exceptions.
 * Navigation meshes are kept between scenes, which spares a map entered again the long build.
 */
#include "world/scenes/map_scenes.h"

#include <exception>
#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/application.h"
#include "models/assets/json_asset_loader.h"
#include "models/assets/mob_npc_database_object.h"
#include "models/maps/map_files.h"
#include "world/maps/game_map_handler.h"
#include "world/maps/maplist.h"
#include "world/maps/player_conflict.h"
#include "world/registry/player_controls.h"
#include "world/scenes/level_builder.h"
#include "world/scenes/map_camera.h"
#include "world/scenes/map_navigation.h"
#include "world/skills/skill_special.h"

namespace world {

namespace GM = ZOR::Mobile::GameModels;

namespace {

// Turns a loader exception into a log entry and null, so one broken asset does not stop a scene
// from being built.
template <typename T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
    try {
        return GM::JsonAssetLoader::Load<T>(path);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return nullptr;
    }
}

void BuildLevel(const GM::Maps& map) {
    const auto folder = GM::MapFiles::GameDataFolder(engine::Application::dataPath()) / "Level";
    auto level = GM::MapFiles::ReadLevel(folder, map.levelFile);
    if (!level.Succcess) {
        engine::Log::Error("The map {0} has no level: {1}", map.levelFile, level.Message);
        return;
    }
    auto* object = engine::GameObject::Create("Level");
    // Each part of a level is optional, and one that is absent simply adds nothing.
    if (const auto& condition = level.Data->MapCondition)
        LevelBuilder::AddMapCondition(*object, *condition);
    if (const auto& gates = level.Data->GateList)
        LevelBuilder::AddGateList(*object, *gates);
    if (const auto& crows = level.Data->MapCrowList) {
        auto database = LoadAsset<GM::MobNpcDatabaseObject>(MapScenes::CrowDatabasePath);
        // The inner call runs first: it stores the labelled spawns that the spawn points are then
        // made from.
        LevelBuilder::AddSpawnPoints(*object,
                                     LevelBuilder::AddCrowList(*object, *crows, database.get()));
    }
}

// Without a mesh no ground object is created at all.
void BuildGround(const GM::Maps& map) {
    auto mesh = MapScenes::LoadMesh(map.levelFile);
    if (!mesh)
        return;
    auto* ground = engine::GameObject::Create("MapWorld");
    try {
        ground->AddComponent<engine::MeshCollider>()->SetMesh(mesh->vertices, mesh->triangles);
        // The right side is evaluated first, so when the mesh build throws, the MapNavigation
        // component is not added, while the collider set above stays.
        ground->AddComponent<MapNavigation>()->navMesh = MapScenes::NavMeshOf(map.levelFile, mesh);
    } catch (const std::exception& e) {
        engine::Log::Error("The ground of the map {0} is unusable: {1}", map.levelFile, e.what());
    }
}

}  // namespace

// Counts only new scenes: of three maps, one with an empty name and one already registered, the
// answer is 1. A null list gives 0.
int MapScenes::Register(std::shared_ptr<GM::MaplistObject> mapList) {
    if (!mapList)
        return 0;
    int count = 0;
    for (const GM::Maps& map : mapList->map) {
        if (map.levelFile.empty() || !GM::MapFiles::IsSafeLevelFileName(map.levelFile)) {
            engine::Log::Error(
                GM::MapFiles::UnsafeLevelFileNameMessage("level file", map.levelFile));
            continue;
        }
        if (engine::SceneManager::HasScene(map.levelFile))
            continue;
        // The builder runs later, so it holds its own copy of the map entry and a share of the
        // list, which keeps the list alive as long as the scene stays registered.
        engine::SceneManager::Register(map.levelFile,
                                       [map, mapList](engine::Scene) { Build(map, mapList); });
        ++count;
    }
    return count;
}

void MapScenes::AddMaplist(engine::GameObject& object) {
    object.AddComponent<Maplist>()->mapList = LoadAsset<GM::MaplistObject>(MapListPath);
}

int MapScenes::RegisterFromData() {
    return Register(LoadAsset<GM::MaplistObject>(MapListPath));
}

void MapScenes::Build(const GM::Maps& map, std::shared_ptr<GM::MaplistObject> mapList) {
    auto* glogic = engine::GameObject::Create("GLogic");
    glogic->AddComponent<Maplist>()->mapList = std::move(mapList);
    glogic->AddComponent<GameMapHandler>();
    BuildLevel(map);
    BuildGround(map);
    engine::GameObject::Create("CharacterContainer")->SetTag("CharacterContainer");
    engine::GameObject::Create("PlayerControls")->AddComponent<PlayerControls>();
    engine::GameObject::Create("PlayerConflict")->AddComponent<PlayerConflict>();
    engine::GameObject::Create("SkillSpecial")->AddComponent<SkillSpecial>();
    AddMapCamera();
}

std::shared_ptr<MapMeshObject> MapScenes::LoadMesh(std::string_view levelFile) {
    // Checked here as well as in Register, because callers can reach this directly and the name
    // becomes part of the asset path.
    if (!GM::MapFiles::IsSafeLevelFileName(levelFile)) {
        engine::Log::Error(GM::MapFiles::UnsafeLevelFileNameMessage("level file", levelFile));
        return nullptr;
    }
    return LoadAsset<MapMeshObject>(std::string(MapMeshFolder) + std::string(levelFile));
}

std::shared_ptr<const engine::NavMesh> MapScenes::NavMeshOf(
    const std::string& levelFile, const std::shared_ptr<const MapMeshObject>& mesh) {
    // Building takes long: a level's mesh is built again only when its ground asset changed.
    struct Built {
        // Held weakly so that this store does not keep the ground asset in memory; the navigation
        // mesh itself is kept.
        std::weak_ptr<const MapMeshObject> source;
        std::shared_ptr<const engine::NavMesh> navMesh;
    };
    static std::map<std::string, Built> built;
    Built& entry = built[levelFile];
    // Compares the asset object, not its contents: the same loaded asset gives the stored mesh,
    // while a freshly loaded one, even with equal data, causes a rebuild. A new entry has no mesh
    // and falls through.
    if (entry.navMesh && entry.source.lock() == mesh)
        return entry.navMesh;
    // The entry is replaced only after the build has succeeded; if it throws, the old entry stays
    // and the next call tries again.
    entry = {mesh, engine::NavMesh::Build(mesh->vertices, mesh->triangles)};
    return entry.navMesh;
}

}  // namespace world
