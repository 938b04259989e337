/*
 * Loads the play server's game data from JSON files into one WorldData and answers lookups in it.
 * Load walks the map list and reads a level file for each map in use, then reads the monster, item
 * and skill databases, and last combines the character constants with the experience table. A file
 * that cannot be opened ends the load with an exception. The Find methods return pointers into the
 * loaded data, or null when there is no match, so the WorldData has to outlive them.
 */
#include "app/playserver/world_data.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "models/assets/crow_scrpt_table.h"
#include "models/assets/data_asset_converter.h"
#include "models/assets/default_charset_object.h"
#include "models/assets/experience_table.h"
#include "models/assets/experience_table_object.h"
#include "models/data/json_serializer.h"
#include "models/definitions/database_files.h"
#include "models/definitions/item_database_source.h"
#include "models/definitions/item_scpt_table.h"

namespace app {
namespace {

using ZOR::Mobile::Json::JsonSerializer;
using ZOR::Mobile::Json::Member;

// The strings in JsonProperties are the keys in the file, so they have to follow the data and not
// the C++ member names.
struct MapEntry {
    ZOR::Mobile::GameModels::SNativeID MapMidSid;
    std::string levelFile;
    bool use = false;
    static auto JsonProperties() {
        return std::tuple{Member("MapMidSid", &MapEntry::MapMidSid),
                          Member("levelFile", &MapEntry::levelFile), Member("use", &MapEntry::use)};
    }
};
struct MapListFile {
    std::vector<MapEntry> map;
    static auto JsonProperties() { return std::tuple{Member("map", &MapListFile::map)}; }
};
struct GateListPart {
    std::vector<world::EditGate> editGate;
    static auto JsonProperties() { return std::tuple{Member("editGate", &GateListPart::editGate)}; }
};
struct CrowListPart {
    std::vector<world::CrowList> crowList;
    static auto JsonProperties() { return std::tuple{Member("crowList", &CrowListPart::crowList)}; }
};
// Mirrors the nesting of a level file: the gates are under gateList.editGate and the spawns under
// mapCrowList.crowList.
struct LevelFile {
    GateListPart gateList;
    CrowListPart mapCrowList;
    static auto JsonProperties() {
        return std::tuple{Member("gateList", &LevelFile::gateList),
                          Member("mapCrowList", &LevelFile::mapCrowList)};
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("The play server cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills value from a JSON file and adds the path to parse errors that don't derive from
// std::runtime_error.
template <class T>
void ReadInto(const std::string& path, T& value) {
    try {
        JsonSerializer::Populate(ReadFile(path), value);
    } catch (const std::runtime_error&) {
        // ReadFile's error already names the path, so it passes unchanged. This handler has to
        // come first, because std::exception would catch it as well.
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// An authored file name names a file in its folder and nothing else.
bool PlainName(const std::string& name) {
    // The name becomes part of a path, so ".." is refused anywhere in it: "a..b" fails just as
    // "../a" does.
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    // Taken as unsigned char so that bytes from 0x80 up, as in UTF-8 names, don't turn negative
    // where char is signed and fail the control character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20)
            return false;
    }
    return true;
}

}  // namespace

WorldData WorldData::Load(const std::string& dataPath) {
    const std::string root = dataPath + "/Resources";
    WorldData data;
    MapListFile list;
    ReadInto(root + "/_ZORClient/Database/MapList.json", list);
    for (const auto& entry : list.map) {
        // Maps not in use and names that aren't plain are skipped silently; a level file that is
        // listed but cannot be read stops the whole load.
        if (!entry.use || !PlainName(entry.levelFile))
            continue;
        LevelFile level;
        ReadInto(root + "/_ZORClient/Levels/" + entry.levelFile + ".json", level);
        Map map;
        map.mainId = entry.MapMidSid.MainId;
        map.levelFile = entry.levelFile;
        map.gates = std::move(level.gateList.editGate);
        map.crows = std::move(level.mapCrowList.crowList);
        // Keyed by main id alone, so if two entries share one, the later replaces the earlier.
        data.maps[map.mainId] = std::move(map);
    }
    data.crowDatabase = std::make_shared<ZOR::Mobile::GameModels::MobNpcDatabaseObject>();
    ReadInto(root + "/Database/CrowDatabase.json", *data.crowDatabase);
    using ZOR::Mobile::GameEntitiesDTM::ItemDatabaseSource;
    ItemDatabaseSource items;
    // The path constant is relative to the resource root and has no extension.
    ReadInto(root + "/" + ItemDatabaseSource::Path + ".json", items);
    // Items are read in their source form and converted once here; FindItem searches the converted
    // database.
    data.itemDatabase = items.ToDatabase();
    ZOR::Mobile::GameEntitiesDTM::SkillDatabaseFile skills;
    ReadInto(root + "/_ZORClient/Database/SkillDatabase.json", skills);
    data.skills = std::move(skills.skillObjectList);
    data.charset = std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
    ReadInto(root + "/_ZORClient/Database/DefaultCharset.json", *data.charset);
    // Needed only as input to the conversion below, so it isn't kept in the result.
    ZOR::Mobile::GameModels::ExperienceTable experience;
    experience.database = std::make_shared<ZOR::Mobile::GameModels::ExperienceTableObject>();
    ReadInto(root + "/_ZORClient/Database/ExpTable.json", *experience.database);
    // The conversion runs outside ReadInto, so its errors get the file name here. It needs both
    // the charset and the experience table, which is why it comes last.
    try {
        data.constants = std::make_shared<ZOR::Mobile::GameModels::DefaultCharSet>(
            ZOR::Mobile::GameModels::DataAssetConverter::ConvertToDefaultCharSet(data.charset.get(),
                                                                                 &experience));
    } catch (const std::exception& e) {
        throw std::runtime_error(root + "/_ZORClient/Database/DefaultCharset.json: " + e.what());
    }
    return data;
}

const WorldData::Map* WorldData::FindMap(std::uint16_t mainId) const {
    auto it = maps.find(mainId);
    return it == maps.end() ? nullptr : &it->second;
}

// An unknown map and an unknown gate both give null. Gate ids are looked up within the one map, so
// different maps can use the same id.
const world::EditGate* WorldData::FindGate(std::uint16_t mainId, std::int32_t gateId) const {
    const Map* map = FindMap(mainId);
    if (!map)
        return nullptr;
    for (const auto& gate : map->gates) {
        // A gate without an id record can't be matched and is passed over.
        if (gate.gateIdName && gate.gateIdName->gateID == gateId)
            return &gate;
    }
    return nullptr;
}

const ZOR::Mobile::GameModels::MobNpcObject* WorldData::FindCrow(
    const ZOR::Mobile::GameModels::SNativeID& id) const {
    return ZOR::Mobile::GameModels::CrowScrptTable::Find(crowDatabase.get(), id.MainId, id.SubId);
}

const ZOR::Mobile::GameEntitiesDTM::ItemObject* WorldData::FindItem(
    const ZOR::Mobile::GameModels::SNativeID& id) const {
    return ZOR::Mobile::GameEntitiesDTM::ItemScptTable::Find(itemDatabase.get(), id.MainId,
                                                             id.SubId);
}

const ZOR::Mobile::GameEntitiesDTM::SkillObject* WorldData::FindSkill(
    const ZOR::Mobile::GameModels::SNativeID& id) const {
    // An invalid id is turned away first, so it can't match a skill entry whose own id was left
    // unset.
    if (!id.IsValidNativeID())
        return nullptr;
    // A linear search that skips null entries; the first match wins. The skill stays owned by the
    // list.
    for (const auto& skill : skills) {
        if (skill && skill->data == id)
            return skill.get();
    }
    return nullptr;
}

}  // namespace app
