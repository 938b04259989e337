/*
 * Writes the definition tables carried by one scene object, and the level components below
 * another, as JSON files in the game-data folder. ExportToJson finds all six holders first, then
 * saves a file for each one that has its database set. ExportToJsonLev names its file after the
 * active scene and puts three components under fixed keys. Both build the JSON text in memory,
 * drop a list of keys from it and leave the saving to DataTableWriter. glogic must be set before
 * the first call and levFile before the second, or they throw.
 */
#include "app/gamedata/json_exporter.h"

#include <stdexcept>
#include <string>

#include "app/gamedata/data_table_writer.h"
#include "app/gamedata/table_holder.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/assets/experience_table.h"
#include "models/constants/file_define.h"
#include "models/data/shared_records_json.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_scrpt_table.h"
#include "models/maps/map_files.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/map_condition_component.h"
#include "world/maps/map_crow_list_component.h"
#include "world/maps/maplist.h"

namespace app {

using namespace world;

using namespace ZOR::Mobile::GameModels;
using ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject;
using ZOR::Mobile::GameEntitiesDTM::ItemScptTable;
using ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject;
using ZOR::Mobile::GameEntitiesDTM::SkillScrptTable;
namespace Json = ZOR::Mobile::Json;

engine::Ref<JSONExporter> JSONExporter::instance;

namespace {

// The file name without ".json".
std::string TableName(std::string_view fileName) {
    // Cuts the last five characters without looking at them, so a name has to end in ".json":
    // "abc.json" has eight characters and gives "abc".
    return std::string(fileName.substr(0, fileName.size() - 5));
}

// A definition database: the editor's array first, then the list the readers take.
template <typename Database, typename Array, typename List>
std::string DatabaseJson(Database& db, const Array& array, std::string_view arrayKey,
                         const List& list, std::string_view listKey,
                         std::span<const std::string_view> leaveOut) {
    // Decided at compile time. A database type that describes its own fields is written whole, and
    // the array and list arguments go unused; any other type gets an object with just the two
    // given keys.
    if constexpr (Json::DescribedRecord<Database>) {
        return DataTableWriter::ToJson(db, leaveOut);
    } else {
        Json::JsonTextWriter w(false);
        w.BeginObject();
        w.Key(arrayKey);
        Json::WriteValue(w, array);
        w.Key(listKey);
        Json::WriteValue(w, list);
        w.EndObject();
        // The object above was written by hand with nothing left out, so the keys are dropped from
        // the finished text here.
        return DataTableWriter::Filter(w.Text(), leaveOut);
    }
}

template <typename T>
T& Require(T* table, const char* what) {
    // Turns a null pointer into an exception that names the holder, so the caller can work with a
    // reference. The text in what ends the message, as in "has no item table."
    if (!table)
        throw std::runtime_error(std::string("ExportToJson: the game-logic object has no ") + what +
                                 ".");
    return *table;
}

}  // namespace

void JSONExporter::Awake() {
    OnValidate();
}
void JSONExporter::OnValidate() {
    // Each call overwrites the shared reference, so with several exporters the last one awakened
    // or validated is the instance.
    instance = engine::Ref<JSONExporter>(this);
}

std::filesystem::path JSONExporter::GameDataFolder() {
    return MapFiles::GameDataFolder(engine::Application::dataPath());
}

void JSONExporter::ExportToJson() {
    if (!glogic)
        throw std::runtime_error("ExportToJson: no game-logic object is set.");
    const engine::GameObject& go = *glogic;
    // All six lookups come before the first save, so a missing holder throws while every file is
    // still untouched.
    auto& items = Require(FindTable<ItemScptTable>(go), "item table");
    auto& skills = Require(FindTable<SkillScrptTable>(go), "skill table");
    auto& crows = Require(FindTable<CrowScrptTable>(go), "monster table");
    auto& maplist = Require(FindTable<Maplist>(go), "map list");
    auto& constants = Require(FindTable<DefaultCharset>(go), "constants holder");
    auto& exp = Require(FindTable<ExperienceTable>(go), "experience table");

    using Files = ZOR::Mobile::Constants::FileDefine;
    const auto folder = GameDataFolder();
    const auto save = [&folder](std::string_view fileName, const std::string& json) {
        DataTableWriter::SaveToJsonFile(folder, TableName(fileName), "", json);
    };
    // The map list and the monster table pass their own lists below in place of this one, not in
    // addition to it, so a key to be dropped there has to stand in those lists.
    const auto& leaveOut = DataTableWriter::TableLeaveOut;
    // The music, loading pictures, icons, looks and talks stay with the client.
    static constexpr std::array<std::string_view, 4> mapLeaveOut{"name", "hideFlags", "bgmFile",
                                                                 "loadingImage"};
    static constexpr std::array<std::string_view, 5> crowLeaveOut{"name", "hideFlags", "IconSource",
                                                                  "skinFile", "talkFile"};
    // A holder without a database is no error: its file is skipped, and the other tables are still
    // saved.
    if (ItemDatabaseObject* db = items.database.get())
        save(Files::ItemsFilename,
             DatabaseJson(*db, db->ItemObjects, "ItemObjects", db->GetItemObjectsList(),
                          "GetItemObjectsList", leaveOut));
    if (SkillDatabaseObject* db = skills.database.get())
        save(Files::SkillFilename,
             DatabaseJson(*db, db->skillObjectList, "skillObjectList", db->GetSkillObjectsList(),
                          "GetSkillObjectsList", leaveOut));
    if (maplist.mapList)
        save(Files::MapListFilename, DataTableWriter::ToJson(*maplist.mapList, mapLeaveOut));
    if (crows.database)
        save(Files::CrowFilename, DataTableWriter::ToJson(*crows.database, crowLeaveOut));
    if (constants.defaultCharset)
        save(Files::LogicDefaultFilename,
             DataTableWriter::ToJson(*constants.defaultCharset, leaveOut));
    if (exp.database)
        save(Files::ExpTableFilename, DataTableWriter::ToJson(*exp.database, leaveOut));
}

void JSONExporter::ExportToJsonLev() {
    if (!levFile)
        throw std::runtime_error("ExportToJsonLev: no level object is set.");
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    // The scene name becomes part of a path, so it is checked before anything is built from it.
    if (!MapFiles::IsSafeLevelFileName(scene))
        throw std::runtime_error("ExportToJsonLev: the scene name '" + scene +
                                 "' cannot name a level file.");
    const auto* condition = levFile->GetComponentInChildren<world::MapCondition>();
    const auto* gates = levFile->GetComponentInChildren<world::GateList>();
    const auto* crows = levFile->GetComponentInChildren<world::MapCrowList>();

    Json::JsonTextWriter w(false);
    w.BeginObject();
    w.Key("mapCondition");
    // A level without this component still gets the key, with null as its value, so the text
    // always has the same three keys before filtering.
    condition ? Json::WriteValue(w, *condition) : w.Null();
    w.Key("gateList");
    gates ? Json::WriteValue(w, *gates) : w.Null();
    w.Key("mapCrowList");
    crows ? Json::WriteValue(w, *crows) : w.Null();
    w.EndObject();
    DataTableWriter::SaveToJsonFile(
        GameDataFolder(), scene, "Level",
        DataTableWriter::Filter(w.Text(), DataTableWriter::LevelLeaveOut));
}

}  // namespace app
