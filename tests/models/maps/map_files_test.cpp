/*
 * Reads a map catalogue and level files from JSON in a temporary folder and checks what the models
 * hold afterwards. The path runs in two stages: ReadCatalogue gives the list of maps without their
 * level data, then ReadLevel reads one level by name and AttachLevel puts it into a map and counts
 * its spawns. Failures come back as a result with a message and no data, so the tests check the
 * success flag before they touch the data. Level() and LevelWith() produce the level text, valid
 * by default and broken in one place where a test needs it.
 */
#include "models/maps/map_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "models/data/shared_records_json.h"
#include "models/helpers/file_helper.h"
#include "tests/models/maps/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace ZOR::Mobile::GameModels;

// Creates the folders on the way, so a test can write into Level directly. The stream is a
// temporary and closes at the end of its statement, so the file is complete before it is read.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A level file with the given spawn count and gate number.
std::string Level(int spawns, int gateId = 1, const char* condition = nullptr) {
    std::string crows;
    for (int i = 0; i < spawns; ++i) {
        if (i)
            crows += ",";
        // The loop index becomes the sub id, which lets a test tell the spawns apart and check
        // their order.
        crows += R"({"crow": {"MainId": 5, "SubId": )" + std::to_string(i) +
                 R"(}, "genTime": 20, "genMinute": 0, "genHour": 0, "sunday": true,
                 "monday": false, "tuesday": false, "wednesday": false, "thursday": false,
                 "friday": false, "saturday": true, "rotation": {"x": 0.0, "y": 90.0, "z": 0.0},
                 "genPos": {"x": 10.5, "y": 0.0, "z": -3.0},
                 "walkPoints": [{"action": 1, "walkPoints": {"x": 1.0, "y": 2.0, "z": 3.0}}]})";
    }
    // A caller's condition replaces the whole object, not single fields of it. In the default one,
    // 65535 for both halves stands for no required item, while skill 3/4 is a real requirement.
    const std::string cond = condition ? condition : R"({
        "reqLevel": {"condition": 6, "levelMin": 10, "levelMax": 20},
        "reqItem": {"MainId": 65535, "SubId": 65535},
        "reqSkill": {"MainId": 3, "SubId": 4},
        "reqComQuest": 0, "reqActQuest": 0,
        "reqLifePoint": {"condition": 0, "value": 0},
        "reqBrightPoint": {"condition": 1, "value": 7},
        "reqActPoint": {"condition": 0, "value": 0},
        "reqConPoint": {"condition": 0, "value": 0},
        "partyMember": true})";
    // The gate number is written as a plain int, so a caller can put 256 or -1 in the text and see
    // whether the reader refuses it.
    return R"({"mapCondition": )" + cond + R"(,
      "gateList": {"editGate": [{
        "gateIdName": {"gateID": )" +
           std::to_string(gateId) + R"(, "gateName": "North"},
        "gateIn": true, "gateOut": false,
        "toMapId": {"MainId": 3, "SubId": 0}, "toGateId": 2,
        "genInterval": {"min": 4, "max": 8},
        "point": {"layer": 0, "activeSelf": true},
        "gatePoint": {"x": 1.5, "y": 0.0, "z": 2.5}}]},
      "mapCrowList": {"disableRotationPosition": false, "crowList": [)" +
           crows + "]}}";
}

// The third entry repeats the identifier 2/0 of the first to test which one a lookup finds, and it
// is also marked as not in use. The last one has no level file. Several fields are left out on
// purpose, so missing keys have to be accepted.
const char* kCatalogue = R"({"map": [
  {"use": true, "MapMidSid": {"MainId": 2, "SubId": 0}, "mapName": "Meadow",
   "levelFile": "meadow", "peaceZone": true, "pkZone": false, "blockHpPotion": true},
  {"use": true, "MapMidSid": {"MainId": 3, "SubId": 0}, "mapName": "Cave", "levelFile": "cave"},
  {"use": false, "MapMidSid": {"MainId": 2, "SubId": 0}, "mapName": "Meadow copy",
   "levelFile": "meadow"},
  {"use": true, "MapMidSid": {"MainId": 4, "SubId": 1}, "mapName": "Nameless"}
]})";

TEST(MapFiles, ReadsTheCatalogueWithCaseInsensitiveKeys) {
    ZorTest::TempFolder dir;
    WriteText(dir.path() / "maplist.json", kCatalogue);
    auto result = MapFiles::ReadCatalogue(dir.path());
    ASSERT_TRUE(result.Succcess) << result.Message;
    const auto& maps = result.Data->Map;
    ASSERT_EQ(maps.size(), 4u);
    EXPECT_EQ(maps[0].MapName, "Meadow");
    EXPECT_EQ(maps[0].LevelFile, "meadow");
    EXPECT_TRUE(maps[0].PeaceZone);
    EXPECT_TRUE(maps[0].BlockHpPotion);
    EXPECT_FALSE(maps[0].PkZone);
    // Reading the catalogue does not open level files, so the level part stays absent until
    // AttachLevel fills it.
    EXPECT_FALSE(maps[0].MapInfo.has_value());
    EXPECT_EQ(maps[0].ToString(), "Meadow (2/0)");
    EXPECT_EQ(maps[3].LevelFile, "");  // looked for as ".json"
    // Lookups compare both halves and find the first of two equal identifiers.
    EXPECT_EQ(MapFiles::FindMap(maps, SNativeID(2, 0)), &maps[0]);
    EXPECT_EQ(MapFiles::FindMap(maps, SNativeID(4, 1)), &maps[3]);
    // 4/1 exists but 4/0 does not, so a lookup by main id alone would wrongly find the last entry.
    EXPECT_EQ(MapFiles::FindMap(maps, SNativeID(4, 0)), nullptr);
    EXPECT_EQ(MapFiles::FindMap(maps, SNativeID()), nullptr);
}

TEST(MapFiles, CatalogueFailuresAreReported) {
    ZorTest::TempFolder dir;
    auto missing = MapFiles::ReadCatalogue(dir.path());
    EXPECT_FALSE(missing.Succcess);
    EXPECT_FALSE(missing.Data.has_value());
    // The message names the file, so whoever reads it knows what was not found.
    EXPECT_NE(missing.Message.find("maplist.json"), std::string::npos);
    // Valid JSON with text where a true or false is needed. One bad field fails the whole read
    // instead of leaving a partly filled list.
    WriteText(dir.path() / "maplist.json", R"({"map": [{"use": "yes"}]})");
    auto wrong = MapFiles::ReadCatalogue(dir.path());
    EXPECT_FALSE(wrong.Succcess);
    EXPECT_FALSE(wrong.Message.empty());
}

TEST(MapFiles, ReadsALevelFile) {
    ZorTest::TempFolder dir;
    WriteText(dir.path() / "Level" / "meadow.json", Level(3));
    auto result = MapFiles::ReadLevel(dir.path() / "Level", "meadow");
    ASSERT_TRUE(result.Succcess) << result.Message;
    // A reference into result, so result has to stay alive while info is used. The assertion
    // before it keeps an absent value from being dereferenced.
    const MapInfo& info = *result.Data;
    ASSERT_TRUE(info.MapCondition);
    EXPECT_EQ(info.MapCondition->ReqLevel.Condition, 6);
    EXPECT_EQ(info.MapCondition->ReqLevel.LevelMax, 20);
    EXPECT_EQ(info.MapCondition->ReqSkill, SNativeID(3, 4));
    // The pair 65535/65535 from the file must be recognised as no identifier.
    EXPECT_FALSE(info.MapCondition->ReqItem.IsValidNativeID());
    EXPECT_EQ(info.MapCondition->ReqBrightPoint.Value, 7);
    EXPECT_TRUE(info.MapCondition->PartyMember);
    ASSERT_TRUE(info.GateList);
    ASSERT_EQ(info.GateList->EditGate.size(), 1u);
    const Gate& gate = info.GateList->EditGate[0];
    EXPECT_EQ(gate.GateIdName.GateID, 1);
    EXPECT_EQ(gate.GateIdName.GateName, "North");
    EXPECT_TRUE(gate.GateIn);
    EXPECT_EQ(gate.ToMapId, SNativeID(3, 0));
    EXPECT_EQ(gate.ToGateId, 2);
    EXPECT_EQ(gate.GenInterval.Max, 8);
    // 1.5 and 2.5 are exact in binary, so the coordinates can be compared for equality without a
    // tolerance.
    EXPECT_EQ(gate.GatePoint, engine::Vector3(1.5f, 0, 2.5f));
    ASSERT_TRUE(info.MapCrowList);
    ASSERT_EQ(info.MapCrowList->CrowList.size(), 3u);
    // The third spawn, whose sub id is therefore 2.
    const CrowData& spawn = info.MapCrowList->CrowList[2];
    EXPECT_EQ(spawn.Crow, SNativeID(5, 2));
    EXPECT_EQ(spawn.GenTime, 20);
    EXPECT_TRUE(spawn.Sunday);
    EXPECT_TRUE(spawn.Saturday);
    EXPECT_FALSE(spawn.Monday);
    EXPECT_EQ(spawn.Rotation.y, 90);
    EXPECT_EQ(spawn.GenPos, engine::Vector3(10.5f, 0, -3));
    ASSERT_EQ(spawn.WalkPoints.size(), 1u);
    // The action is a bare number in the file, and 1 has to arrive as this enum value.
    EXPECT_EQ(spawn.WalkPoints[0].Action, ZOR::Mobile::Enumerators::CrowAction::EMACTION_ACTSTAY);
    EXPECT_EQ(spawn.WalkPoints[0].WalkPoints, engine::Vector3(1, 2, 3));
}

// The level of Level() with one text replaced.
std::string LevelWith(const std::string& from, const std::string& to) {
    // Replaces the first occurrence. If the text is not found, the level stays valid, so a case
    // that expects a failure would then fail its test instead of passing unnoticed.
    std::string text = Level(1);
    const auto at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(MapFiles, LevelFilesThatMustFail) {
    // Numbers that do not fit must be refused, not wrapped: cut to 8 bits, 256 would become gate 0
    // and -1 gate 255, and cut to 16 bits, 65536 would become map 0. A fraction must not be
    // rounded to a whole spawn time. The last row is valid JSON, but its root is null and holds no
    // level.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"gate number 256", Level(1, 256)},
        {"destination gate 256", LevelWith("\"toGateId\": 2", "\"toGateId\": 256")},
        {"destination map 65536",
         LevelWith("\"toMapId\": {\"MainId\": 3", "\"toMapId\": {\"MainId\": 65536")},
        {"fractional spawn time", LevelWith("\"genTime\": 20", "\"genTime\": 20.5")},
        {"negative gate number", Level(1, -1)},
        {"not JSON", "{\"mapCondition\": "},
        {"text for a number", Level(0, 1, R"({"reqComQuest": "three"})")},
        {"null root", "null"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the text read is the one just written.
        ZorTest::TempFolder dir;
        WriteText(dir.path() / "Level" / "bad.json", c.text);
        auto result = MapFiles::ReadLevel(dir.path() / "Level", "bad");
        EXPECT_FALSE(result.Succcess) << c.what;
        EXPECT_FALSE(result.Data.has_value()) << c.what;
        EXPECT_FALSE(result.Message.empty()) << c.what;
    }
    // The widest values that fit still read.
    ZorTest::TempFolder dir;
    WriteText(dir.path() / "Level" / "edge.json",
              LevelWith("\"toGateId\": 2", "\"toGateId\": 255"));
    auto edge = MapFiles::ReadLevel(dir.path() / "Level", "edge");
    ASSERT_TRUE(edge.Succcess) << edge.Message;
    EXPECT_EQ(edge.Data->GateList->EditGate[0].ToGateId, 255);
}

TEST(MapFiles, NullSectionsAreAbsent) {
    ZorTest::TempFolder dir;
    WriteText(dir.path() / "Level" / "empty.json",
              R"({"mapCondition": null, "gateList": null, "mapCrowList": null})");
    // A key that is missing must give the same result as a key set to null.
    WriteText(dir.path() / "Level" / "bare.json", "{}");
    for (const char* name : {"empty", "bare"}) {
        auto result = MapFiles::ReadLevel(dir.path() / "Level", name);
        ASSERT_TRUE(result.Succcess) << result.Message;
        EXPECT_FALSE(result.Data->MapCondition);
        EXPECT_FALSE(result.Data->GateList);
        EXPECT_FALSE(result.Data->MapCrowList);
        Map map;
        MapFiles::AttachLevel(map, *result.Data);
        // The map still gets its level data, though it is empty. That keeps a level without
        // content distinct from a level that was not attached.
        EXPECT_TRUE(map.MapInfo);
        EXPECT_FALSE(map.HasCrows);
        EXPECT_EQ(map.CrowsCount, 0);
    }
}

TEST(MapFiles, AttachingCountsSpawns) {
    ZorTest::TempFolder dir;
    // With 0 the spawn section is present but its list is empty, so HasCrows has to follow the
    // number of entries and not the presence of the section.
    for (int spawns : {0, 3}) {
        const std::string name = "level" + std::to_string(spawns);
        WriteText(dir.path() / "Level" / (name + ".json"), Level(spawns));
        auto result = MapFiles::ReadLevel(dir.path() / "Level", name);
        ASSERT_TRUE(result.Succcess) << result.Message;
        Map map;
        MapFiles::AttachLevel(map, *result.Data);
        EXPECT_EQ(map.HasCrows, spawns > 0);
        EXPECT_EQ(map.CrowsCount, spawns);
    }
}

TEST(MapFiles, LevelNamesThatCouldLeaveTheFolderAreRefused) {
    ZorTest::TempFolder dir;
    // This file really exists one folder up, so "../secret" would read successfully if the name
    // were just joined to the path.
    WriteText(dir.path() / "secret.json", Level(1));
    WriteText(dir.path() / "Level" / ".json", Level(1));
    for (const char* name :
         {"../secret", "..", "a/b", "a\\b", "/etc/passwd", "Map..01", "tab\tname", "bell\a"}) {
        auto result = MapFiles::ReadLevel(dir.path() / "Level", name);
        EXPECT_FALSE(result.Succcess) << name;
        // Checking the text of the message matters, because most of these names would also fail as
        // files that do not exist. "Map..01" stays inside the folder but is refused too, since two
        // dots in a row are not accepted anywhere in a name, and the backslash is refused on
        // systems where it is no separator.
        EXPECT_NE(result.Message.find("holds a path separator, \"..\" or a control character"),
                  std::string::npos)
            << name;
    }
    // Authored names may hold spaces and single dots.
    for (const char* name : {"Forest Map", "Map.01"}) {
        WriteText(dir.path() / "Level" / (std::string(name) + ".json"), Level(1));
        EXPECT_TRUE(MapFiles::ReadLevel(dir.path() / "Level", name).Succcess) << name;
    }
    // An empty name is the file ".json" of the level folder itself.
    EXPECT_TRUE(MapFiles::ReadLevel(dir.path() / "Level", "").Succcess);
    EXPECT_TRUE(MapFiles::IsSafeLevelFileName("Map_01-b"));
}

TEST(LevelRequirement, ConditionsAgainstALevel) {
    // The rows list condition, minimum, maximum, level and the expected answer. Condition 6 is a
    // range with both ends included, 1 is above the minimum, 2 below it and 3 at least the
    // minimum. Conditions 4 and 5 accept 10 and refuse 11. The maximum of 0 in the one-sided rows
    // must not count as a limit. Numbers without a rule, such as 0, 7 and -1, let the level pass:
    // 0 with a minimum of 50 still admits level 1.
    struct Case {
        int condition, min, max, level;
        bool met;
    } cases[] = {
        {6, 10, 20, 10, true}, {6, 10, 20, 20, true}, {6, 10, 20, 9, false}, {6, 10, 20, 21, false},
        {4, 10, 0, 10, true},  {4, 10, 0, 11, false}, {7, 10, 20, 1, true},  {0, 50, 0, 1, true},
        {1, 10, 0, 10, false}, {1, 10, 0, 11, true},  {2, 10, 0, 9, true},   {2, 10, 0, 10, false},
        {3, 10, 0, 10, true},  {3, 10, 0, 9, false},  {5, 10, 0, 10, true},  {5, 10, 0, 11, false},
        {-1, 10, 0, 1, true},
    };
    for (const Case& c : cases) {
        LevelRequirement r{c.condition, c.min, c.max};
        EXPECT_EQ(r.IsMet(c.level), c.met) << "condition " << c.condition << " level " << c.level;
    }
}

TEST(MapFiles, FoldersOfTheGameData) {
    // The folders are built from the given root by joining names, so "/d" does not have to exist.
    EXPECT_EQ(MapFiles::GameDataFolder("/d"), fs::path("/d/Resources/_ZORServer/Data/GLogic"));
    EXPECT_EQ(MapFiles::MapMeshFolder("/d"), fs::path("/d/Resources/_ZORServer/Data/Map"));
    Map map;
    map.MapName = "Cave";
    EXPECT_EQ(MapFiles::InvalidLevelMessage(map, "boom"),
              "Invalid Level File for Map: Cave. Main Error: boom");
}

}  // namespace
