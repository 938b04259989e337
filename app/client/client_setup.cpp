#include "app/client/client_setup.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/client/world_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "frontend/startup/front_end_scenes.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/assets/experience_table.h"
#include "models/assets/json_asset_loader.h"
#include "models/assets/mob_npc_database_object.h"
#include "models/data/json_serializer.h"
#include "models/definitions/database_files.h"
#include "models/definitions/item_database_source.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_database_object.h"
#include "models/definitions/skill_scrpt_table.h"
#include "ui/hud/hud_layout.h"
#include "world/actors/actor_factory.h"
#include "world/registry/resources_manager.h"
#include "world/scenes/map_scenes.h"

namespace app {
namespace {

constexpr const char* ExpTablePath = "_ZORClient/Database/ExpTable";
constexpr const char* DefaultCharsetPath = "_ZORClient/Database/DefaultCharset";
constexpr const char* SkillDatabasePath = "_ZORClient/Database/SkillDatabase";

// The definitions of a database file; throws when the file is missing or does not read.
template <class File>
File LoadDatabase(const char* path) {
    auto text = engine::Resources::LoadText(path);
    if (!text)
        throw std::runtime_error(std::string("No data asset at '") + path + "'.");
    File file;
    ZOR::Mobile::Json::JsonSerializer::Populate(*text, file);
    return file;
}

// An object with a renderer but no mesh where no template is registered yet, so actors can
// enter the world and a window shows them as shaded bodies of the colour; `tag` is the tag the
// real template carries (the other players' bodies are picked by theirs).
void StandInTemplate(const std::string& path, engine::Color colour, const std::string& tag = {},
                     engine::ObjectTemplate::Builder more = nullptr) {
    if (path.empty() || engine::Resources::LoadTemplate(path))
        return;
    const auto slash = path.find_last_of('/');
    auto material =
        std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Standard"));
    material->SetColor(colour);
    engine::Resources::RegisterTemplate(
        path, engine::ObjectTemplate(
                  slash == std::string::npos ? path : path.substr(slash + 1),
                  [material, tag, more](engine::GameObject& body) {
                      if (!tag.empty())
                          body.SetTag(tag);
                      body.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
                      if (more)
                          more(body);
                  }));
}

void StandInBodies() {
    const std::string folder(world::ResourcesManager::TemplatesFolder);
    const engine::Color players{0.25f, 0.45f, 0.9f, 1};
    // The own body has a body of its own for the gates' triggers, as the others' bodies do.
    for (const char* body : {"m_player", "w_player"}) {
        StandInTemplate(folder + "/" + body, players, {}, [](engine::GameObject& object) {
            object.AddComponent<engine::CapsuleCollider>();
        });
    }
    for (const char* body : {"m_playerClient", "w_playerClient"})
        StandInTemplate(folder + "/" + body, players, "EnvPlayer");
    // What lies on the ground.
    for (const char* drop : {"ItemDrop", "GoldDrop"})
        StandInTemplate("ItemObject/" + folder + "/" + drop, {0.9f, 0.85f, 0.5f, 1});
    std::shared_ptr<ZOR::Mobile::GameModels::MobNpcDatabaseObject> crows;
    try {
        crows = ZOR::Mobile::GameModels::JsonAssetLoader::Load<
            ZOR::Mobile::GameModels::MobNpcDatabaseObject>(world::MapScenes::CrowDatabasePath);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    if (!crows)
        return;
    for (const auto& crow : crows->GetMobNpcObjectList()) {
        if (crow)
            StandInTemplate(crow->skinFile,
                            crow->crowType == ZOR::Mobile::Enumerators::CrowType::CROWNPC
                                ? engine::Color{0.95f, 0.8f, 0.3f, 1}
                                : engine::Color{0.85f, 0.25f, 0.2f, 1});
    }
}

// The rule engines' constants and the monster and item tables, kept for the whole run.
void GameLogicConstants() {
    namespace GM = ZOR::Mobile::GameModels;
    if (GM::DefaultCharset::instance)
        return;
    auto* holder = engine::GameObject::Create("GameLogicConstants");
    holder->SetActive(false);
    try {
        holder->AddComponent<GM::ExperienceTable>()->database =
            GM::JsonAssetLoader::Load<GM::ExperienceTableObject>(ExpTablePath);
        holder->AddComponent<GM::DefaultCharset>()->defaultCharset =
            GM::JsonAssetLoader::Load<GM::DefaultCharsetObject>(DefaultCharsetPath);
        holder->AddComponent<GM::CrowScrptTable>()->database =
            GM::JsonAssetLoader::Load<GM::MobNpcDatabaseObject>(world::MapScenes::CrowDatabasePath);
        using ZOR::Mobile::GameEntitiesDTM::ItemDatabaseSource;
        holder->AddComponent<ZOR::Mobile::GameEntitiesDTM::ItemScptTable>()->database =
            GM::JsonAssetLoader::Load<ItemDatabaseSource>(ItemDatabaseSource::Path)->ToDatabase();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    engine::Object::DontDestroyOnLoad(holder);
    holder->SetActive(true);
}

// The item and skill definitions, each on an object of its own: a table that finds an earlier
// copy takes only its own object with it.
void SkillTable() {
    namespace DTM = ZOR::Mobile::GameEntitiesDTM;
    try {
        if (!DTM::SkillScrptTable::instance) {
            auto* holder = engine::GameObject::Create("SkillTable");
            auto database = std::make_shared<DTM::SkillDatabaseObject>();
            database->skillObjectList =
                LoadDatabase<DTM::SkillDatabaseFile>(SkillDatabasePath).skillObjectList;
            holder->AddComponent<DTM::SkillScrptTable>()->database = std::move(database);
            engine::Object::DontDestroyOnLoad(holder);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace

void SetUpClient() {
    frontend::RegisterFrontEndScenes();
    world::MapScenes::RegisterFromData();
    ui::RegisterGameplayInterface();
    StandInBodies();
    RegisterWorldTemplates();
    GameLogicConstants();
    SkillTable();
    if (!world::ResourcesManager::instance) {
        auto* services = engine::GameObject::Create("WorldResources");
        engine::Object::DontDestroyOnLoad(services);
        services->AddComponent<world::ResourcesManager>();
        services->AddComponent<world::ActorFactory>();
    }
}

}  // namespace app
