/*
 * Tests the tools that move map data between scene components and JSON files, in both directions.
 * Exports are compared with exact text or read back through MapFiles, and imports start from small
 * files written by the test. Each test works in its own temporary data folder, and the level file
 * is chosen by the name of the open scene, so a scene is opened before a level is exported or
 * imported. The remaining tests cover spawn placement, the map lookup and the creation of the
 * gameplay interface.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/gamedata/json_exporter.h"
#include "app/gamedata/table_holder.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/assets/experience_table.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_scrpt_table.h"
#include "models/maps/map_files.h"
#include "tests/models/maps/temp_folder.h"
#include "world/maps/gameplay_ui_holder.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/json_importer.h"
#include "world/maps/map_condition_component.h"
#include "world/maps/map_crow_list_component.h"
#include "world/maps/maplist.h"
#include "world/maps/point_collider.h"

namespace {

using namespace app;
using namespace world;

namespace fs = std::filesystem;
using ZOR::Mobile::GameModels::MapFiles;
using ZOR::Mobile::GameModels::MobNpcObject;
using ZOR::Mobile::GameModels::SNativeID;

// Opened in binary mode so that line ends are compared exactly as written. A file that cannot be
// opened reads as empty text, which then fails the comparison.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Creates the folders on the way and replaces an existing file. The temporary stream closes at the
// end of the statement, so the text is on disk when the function returns.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AuthoringTest : public ::testing::Test {
protected:
    AuthoringTest() : stepper(Options(dir.path())) {}
    static engine::testing::Stepper::Options Options(const fs::path& data) {
        engine::testing::Stepper::Options o;
        o.dataPath = data.string();
        return o;
    }
    // Registers a scene that builds nothing and loads it, so a test adds just the objects it
    // needs. The name counts: with "Meadow" open, the level file is Meadow.json.
    void OpenScene(const std::string& name) {
        engine::SceneManager::Register(name, [](engine::Scene) {});
        engine::SceneManager::LoadScene(name);
    }
    // The folder where the exporter writes and from which the tests let the importer read.
    fs::path glogic() const { return MapFiles::GameDataFolder(dir.path()); }

    // Must stay above the stepper, whose options are made from this folder's path.
    ZorTest::TempFolder dir;
    engine::testing::Stepper stepper;
};

TEST_F(AuthoringTest, LevelExportWritesOnlyTheComponentsOwnMembers) {
    // The exporter expects this folder and does not create it, as the end of the test shows.
    fs::create_directories(glogic() / "Level");
    OpenScene("Meadow");
    auto* level = engine::GameObject::Create("Level");
    auto* condition = level->AddComponent<MapCondition>();
    condition->reqLevel.levelMin = 4;
    auto* crows = level->AddComponent<MapCrowList>();
    // Set so that the export has something to leave out: the chosen definition belongs to the
    // editing tool and not to the level. The spawn's name below serves the same end.
    crows->crowToRespawn = std::make_shared<MobNpcObject>();
    CrowList spawn;
    spawn.name = "Wolf (3)";
    spawn.walkPoints.push_back({});
    crows->crowList.push_back(spawn);
    auto* exporter = engine::GameObject::Create("Tools")->AddComponent<JSONExporter>();
    exporter->levFile = engine::Ref<engine::GameObject>(level);
    exporter->ExportToJsonLev();

    const std::string text = ReadAll(glogic() / "Level" / "Meadow.json");
    // The level has no GateList component, and its key is still written, as null.
    EXPECT_NE(text.find("\"gateList\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"levelMin\": 4"), std::string::npos);
    // 20 is the value a spawn has without being given one, as the test never sets it.
    EXPECT_NE(text.find("\"genTime\": 20"), std::string::npos);
    for (const char* absent :
         {"\"name\"", "Wolf (3)", "crowToRespawn", "spherePosition", "\"enabled\"", "magnitude"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // What was written reads back as a level.
    auto read = MapFiles::ReadLevel(glogic() / "Level", "Meadow");
    // The missing gate list comes back empty, while the one spawn survives the round trip.
    ASSERT_TRUE(read.Succcess) << read.Message;
    EXPECT_FALSE(read.Data->GateList);
    EXPECT_EQ(read.Data->MapCrowList->CrowList.size(), 1u);

    // Without the folder the export must throw, so that a lost file is not taken for a finished
    // one.
    fs::remove_all(glogic() / "Level");
    EXPECT_THROW(exporter->ExportToJsonLev(), std::runtime_error);
}

// Compares the whole file, so the order of the keys, the indentation and the form of the numbers
// are all fixed. A new or moved member in one of these components has to be added to the expected
// text as well.
TEST_F(AuthoringTest, LevelFileHasTheReadersKeysInOrder) {
    fs::create_directories(glogic() / "Level");
    OpenScene("Ford");
    auto* level = engine::GameObject::Create("Level");
    auto* condition = level->AddComponent<MapCondition>();
    // The condition is exported as its number, 6 in the text below, followed by the range from 10
    // to 20.
    condition->reqLevel = {ZOR::Mobile::GameModels::Authoring::Condition::ApproximatelyEqual, 10,
                           20};
    condition->reqSkill = SNativeID(3, 4);
    condition->reqComQuest = 1;
    condition->reqActQuest = 2;
    // A negative value checks that the sign is kept.
    condition->reqBrightPoint.value = -7;
    condition->partyMember = true;
    // The gates sit on a child object while the condition is on the level itself, so the export
    // has to look below the root too.
    auto* gates =
        engine::GameObject::Create("Gates", &level->transform())->AddComponent<GateList>();
    EditGate gate;
    gate.gateIdName = GateInfo{1, "East"};
    gate.gateIn = true;
    gate.toMapId = SNativeID(3, 0);
    gate.toGateId = 2;
    gate.genInterval = GateGenInterval{4, 8};
    // A reference to a scene object has no meaning in a file. It is set here to show that "point"
    // is null even when it refers to something.
    gate.point.object = engine::Ref<engine::GameObject>(level);
    gate.gatePoint = {10.5f, 0, -5};
    // The second gate is left untouched and shows the defaults: null for the name and the
    // interval, and 65535 for both parts of the map id.
    gates->editGate = {gate, EditGate{}};
    auto* crows = level->AddComponent<MapCrowList>();
    CrowList spawn;
    // The name must not appear in the file, just as in the test above.
    spawn.name = "Wolf (1.5)";
    spawn.crow = SNativeID(20, 1);
    spawn.sunday = true;
    spawn.rotation = {0, 90, 0};
    spawn.genPos = {1.5f, 0, 0.25f};
    // The action is written as its number, 1 below. The outer "walkPoints" is the list, and the
    // inner one is the position of a single entry.
    spawn.walkPoints.push_back(
        {ZOR::Mobile::GameModels::Authoring::CrowAction::EMACTION_ACTSTAY, {1.5f, 0, 0.25f}});
    crows->crowList.push_back(spawn);
    auto* exporter = engine::GameObject::Create("Tools")->AddComponent<JSONExporter>();
    exporter->levFile = engine::Ref<engine::GameObject>(level);
    engine::testing::LogCapture log;
    exporter->ExportToJsonLev();

    const fs::path path = glogic() / "Level" / "Ford.json";
    EXPECT_TRUE(log.Contains("Database exported to JSON: " + path.string()));
    // Floats keep a decimal part even when they are whole, as in 90.0, while integers have none.
    // An id that was never set is written as 65535 for both parts.
    EXPECT_EQ(ReadAll(path), R"({
  "mapCondition": {
    "reqLevel": {
      "condition": 6,
      "levelMin": 10,
      "levelMax": 20
    },
    "reqItem": {
      "MainId": 65535,
      "SubId": 65535
    },
    "reqSkill": {
      "MainId": 3,
      "SubId": 4
    },
    "reqComQuest": 1,
    "reqActQuest": 2,
    "reqLifePoint": {
      "condition": 0,
      "value": 0
    },
    "reqBrightPoint": {
      "condition": 0,
      "value": -7
    },
    "reqActPoint": {
      "condition": 0,
      "value": 0
    },
    "reqConPoint": {
      "condition": 0,
      "value": 0
    },
    "partyMember": true
  },
  "gateList": {
    "editGate": [
      {
        "gateIdName": {
          "gateID": 1,
          "gateName": "East"
        },
        "gateIn": true,
        "gateOut": false,
        "toMapId": {
          "MainId": 3,
          "SubId": 0
        },
        "toGateId": 2,
        "genInterval": {
          "min": 4,
          "max": 8
        },
        "point": null,
        "gatePoint": {
          "x": 10.5,
          "y": 0.0,
          "z": -5.0
        }
      },
      {
        "gateIdName": null,
        "gateIn": false,
        "gateOut": false,
        "toMapId": {
          "MainId": 65535,
          "SubId": 65535
        },
        "toGateId": 0,
        "genInterval": null,
        "point": null,
        "gatePoint": {
          "x": 0.0,
          "y": 0.0,
          "z": 0.0
        }
      }
    ]
  },
  "mapCrowList": {
    "disableRotationPosition": false,
    "crowList": [
      {
        "crow": {
          "MainId": 20,
          "SubId": 1
        },
        "genTime": 20,
        "genMinute": 0,
        "genHour": 0,
        "sunday": true,
        "monday": false,
        "tuesday": false,
        "wednesday": false,
        "thursday": false,
        "friday": false,
        "saturday": false,
        "rotation": {
          "x": 0.0,
          "y": 90.0,
          "z": 0.0
        },
        "genPos": {
          "x": 1.5,
          "y": 0.0,
          "z": 0.25
        },
        "walkPoints": [
          {
            "action": 1,
            "walkPoints": {
              "x": 1.5,
              "y": 0.0,
              "z": 0.25
            }
          }
        ]
      }
    ]
  }
})");
}

TEST_F(AuthoringTest, CatalogueHasTheReadersKeysInOrder) {
    using namespace ZOR::Mobile::GameModels;
    using namespace ZOR::Mobile::GameEntitiesDTM;
    fs::create_directories(glogic());
    auto* go = engine::GameObject::Create("GLogic");
    // The object stays inactive until all six tables are on it and the map list is filled, so none
    // of them is active with half its data.
    go->SetActive(false);
    AddTable<ItemScptTable>(*go);
    AddTable<SkillScrptTable>(*go);
    AddTable<CrowScrptTable>(*go);
    auto& maplist = AddTable<Maplist>(*go);
    maplist.mapList = std::make_shared<MaplistObject>();
    Maps entry;
    entry.use = true;
    entry.MapMidSid = SNativeID(2, 0);
    entry.mapName = "Meadow";
    entry.levelFile = "Meadow";
    // The music and the loading image are given values on purpose: neither may appear in the
    // expected text.
    entry.bgmFile = "Music/Meadow";
    entry.loadingImage = "Loading/Meadow";
    entry.peaceZone = true;
    entry.blockHpPotion = true;
    maplist.mapList->map = {entry};
    AddTable<ExperienceTable>(*go);
    AddTable<DefaultCharset>(*go);
    go->SetActive(true);
    auto* exporter = engine::GameObject::Create("Tools")->AddComponent<JSONExporter>();
    exporter->glogic = engine::Ref<engine::GameObject>(go);
    exporter->ExportToJson();
    // Only the flags set above are true. The others are written as false and not left out, so the
    // reader finds every key.
    EXPECT_EQ(ReadAll(glogic() / "maplist.json"), R"({
  "map": [
    {
      "use": true,
      "MapMidSid": {
        "MainId": 2,
        "SubId": 0
      },
      "mapName": "Meadow",
      "levelFile": "Meadow",
      "peaceZone": true,
      "commissionFree": false,
      "pkZone": false,
      "freePk": false,
      "itemDrop": false,
      "move": false,
      "restart": false,
      "petActivity": false,
      "decExp": false,
      "vehicleActivity": false,
      "clubBattleZone": false,
      "instantMap": false,
      "qBoxEnable": false,
      "lunchBoxForbid": false,
      "cpReset": false,
      "pkMap": false,
      "uiMapSelect": false,
      "uiMapInfo": false,
      "clubPkRecord": false,
      "openPrivateMarket": false,
      "partySparring": false,
      "blockTaxi": false,
      "blockFriendCard": false,
      "blockRecall": false,
      "blockTeleport": false,
      "disableSystemBuffs": false,
      "blockHpPotion": true
    }
  ]
})");
    // The tables whose assets are not set are not written.
    for (const char* file : {"item.json", "skill.json", "crow.json", "exptable.json"})
        EXPECT_FALSE(fs::exists(glogic() / file)) << file;
    // Reading the file back shows that the reader accepts what the exporter wrote, and that a flag
    // near the end of the entry survives.
    auto read = MapFiles::ReadCatalogue(glogic());
    ASSERT_TRUE(read.Succcess) << read.Message;
    EXPECT_EQ(read.Data->Map[0].ToString(), "Meadow (2/0)");
    EXPECT_TRUE(read.Data->Map[0].BlockHpPotion);
}

TEST_F(AuthoringTest, ImportNamesTheFirstMapWhenTheSceneLevelFails) {
    // Meadow is first in the list and Cave second. The order matters, because the level of the
    // open scene is tied to the first entry.
    const std::string catalogue = R"({"map": [
        {"MapMidSid": {"MainId": 2, "SubId": 0}, "mapName": "Meadow", "levelFile": "Meadow"},
        {"MapMidSid": {"MainId": 3, "SubId": 0}, "mapName": "Cave", "levelFile": "Cave"}]})";
    WriteText(glogic() / "maplist.json", catalogue);
    // The gate id 300 makes this level unreadable, while the file itself is well-formed JSON.
    WriteText(glogic() / "Level" / "Cave.json", R"({"gateList": {"editGate": [
        {"toGateId": 300}]}})");
    // Two empty spawns are enough for a valid level and give a count that can be checked.
    WriteText(glogic() / "Level" / "Meadow.json", R"({"mapCrowList": {"crowList": [{}, {}]}})");
    OpenScene("Cave");
    auto* importer = engine::GameObject::Create("Tools")->AddComponent<JSONImporter>();
    engine::testing::LogCapture log;

    // Cave is the open scene, so Cave.json is the file that fails, and yet the message names
    // Meadow as the first map.
    auto failed = importer->Load(glogic(), "Level");
    EXPECT_FALSE(failed.Succcess);
    // Loading the level directly yields the bare error, so the expected message is built from it
    // and need not repeat the reader's wording.
    const auto direct = importer->LoadLevelFile(glogic() / "Level");
    ASSERT_FALSE(direct.Succcess);
    EXPECT_EQ(failed.Message, "Invalid Level File for Map: Meadow. Main Error: " + direct.Message);
    // The catalogue was read before the level failed, so both maps are listed, each without level
    // data.
    ASSERT_EQ(importer->Count(), 2);
    EXPECT_FALSE(importer->Maps()[0].MapInfo);
    EXPECT_FALSE(importer->Maps()[1].MapInfo);

    // The scene's level goes to the first map, whatever map it belongs to.
    OpenScene("Meadow");
    // The importer is made anew because another scene has been opened.
    importer = engine::GameObject::Create("Tools")->AddComponent<JSONImporter>();
    auto loaded = importer->Load(glogic(), "Level");
    ASSERT_TRUE(loaded.Succcess) << loaded.Message;
    const auto* first = importer->GetMap(SNativeID(2, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->MapInfo);
    EXPECT_TRUE(first->HasCrows);
    EXPECT_EQ(first->CrowsCount, 2);
    EXPECT_TRUE(log.Contains("Map: Meadow have 2 crows."));
    EXPECT_FALSE(importer->GetMap(SNativeID(3, 0))->MapInfo);
    // Both parts of the id must match here, unlike in Maplist::FindMapById, which ignores the
    // second part.
    EXPECT_EQ(importer->GetMap(SNativeID(2, 1)), nullptr);

    // A catalogue without maps counts as a failure, since there is no first map to take the level.
    WriteText(glogic() / "maplist.json", R"({"map": []})");
    EXPECT_FALSE(importer->Load(glogic(), "Level").Succcess);
    fs::remove(glogic() / "maplist.json");
    // When the catalogue file is absent, the message must name it, so that the user knows what to
    // supply.
    auto missing = importer->Load(glogic(), "Level");
    EXPECT_FALSE(missing.Succcess);
    EXPECT_NE(missing.Message.find("maplist.json"), std::string::npos) << missing.Message;
}

TEST_F(AuthoringTest, LoadCrowLaysTheGatesOfMapTwoOnTheTriggers) {
    WriteText(glogic() / "maplist.json",
              R"({"map": [{"MapMidSid": {"MainId": 2, "SubId": 0}, "mapName": "Meadow",
                 "levelFile": "Meadow"}]})");
    // One gate and a level condition are given. The spawn list is null, which must not stop the
    // import.
    WriteText(glogic() / "Level" / "Meadow.json", R"({
        "mapCondition": {"reqLevel": {"condition": 6, "levelMin": 3, "levelMax": 9}},
        "gateList": {"editGate": [
          {"gateIdName": {"gateID": 1, "gateName": "East"}, "gateOut": true,
           "toMapId": {"MainId": 3, "SubId": 0}, "toGateId": 2,
           "genInterval": {"min": 4, "max": 8}, "gatePoint": {"x": 10, "y": 0, "z": 5}}]},
        "mapCrowList": null})");
    OpenScene("Meadow");
    // The components are spread over separate objects, as in a scene under construction: the
    // spawns lie below the importer, while the gate page and the condition stand apart.
    auto* tools = engine::GameObject::Create("Tools");
    auto* importer = tools->AddComponent<JSONImporter>();
    auto* crows =
        engine::GameObject::Create("Crows", &tools->transform())->AddComponent<MapCrowList>();
    auto* condition = engine::GameObject::Create("Level")->AddComponent<MapCondition>();
    auto* page = engine::GameObject::Create("GateListPage");
    auto* gates = page->AddComponent<GateList>();

    engine::testing::LogCapture log;
    ASSERT_TRUE(importer->Load(glogic(), "Level").Succcess);
    // With one gate and no trigger the importer reports the mismatch and leaves the gate list
    // empty.
    importer->TriggerOnValidate();  // no trigger in the scene yet
    EXPECT_TRUE(log.Contains("1 gates but the scene only 0 gate triggers"));
    EXPECT_TRUE(gates->editGate.empty());

    // Two triggers for one gate, so that one place is left over. Both start with the plain name
    // "Point", which makes a renaming visible.
    auto* a = engine::GameObject::Create("Point", &page->transform());
    a->AddComponent<PointCollider>();
    auto* b = engine::GameObject::Create("Point", &page->transform());
    b->AddComponent<PointCollider>();
    // No second Load is needed: the level that the importer already holds is laid out now that
    // triggers exist.
    crows->LoadCrow();
    // The list has one place for each trigger and not for each gate, hence 2.
    ASSERT_EQ(gates->editGate.size(), 2u);
    const EditGate& gate = gates->editGate[0];
    ASSERT_TRUE(gate.gateIdName);
    EXPECT_EQ(gate.gateIdName->gateName, "East");
    EXPECT_EQ(gate.toMapId, SNativeID(3, 0));
    EXPECT_EQ(gate.toGateId, 2);
    EXPECT_EQ(gate.genInterval->max, 8);
    EXPECT_FALSE(gates->editGate[1].gateIdName);  // the place beyond the level's gates
    engine::GameObject* trigger = gate.point.object.get();
    ASSERT_NE(trigger, nullptr);
    // The trigger takes over the gate's name and is moved to the gate's point.
    EXPECT_EQ(trigger->name(), "East");
    EXPECT_EQ(trigger->transform().position(), engine::Vector3(10, 0, 5));
    // The x and z scale equal the interval's max of 8 and min of 4. The height of 20 comes from no
    // value in the file.
    EXPECT_EQ(trigger->transform().localScale(), engine::Vector3(8, 20, 4));
    // The level's condition reaches the component in the scene along with the gates.
    EXPECT_EQ(condition->reqLevel.levelMin, 3);
    EXPECT_EQ(condition->reqLevel.levelMax, 9);
}

TEST_F(AuthoringTest, AddedSpawnsWalkOnTheNavigationMesh) {
    // A flat square at height 0, reaching 60 units from the origin on each side. Both triangles
    // have the same winding, with normals towards +y.
    std::vector<engine::Vector3> floor{{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}};
    std::vector<int> tris{0, 2, 1, 0, 3, 2};
    // The active mesh is shared by the whole process, which is why it is cleared again near the
    // end of the test.
    engine::Navigation::SetActive(engine::NavMesh::Build(floor, tris));
    auto* crows = engine::GameObject::Create("Crows")->AddComponent<MapCrowList>();
    auto* marker = engine::GameObject::Create("Marker");
    marker->transform().SetPosition({12.5f, 0, -4});
    marker->transform().SetEulerAngles({0, 90, 0});

    // Nothing says what to spawn yet, so the call must leave the list as it is.
    crows->AddCrow(marker);  // no definition chosen
    EXPECT_TRUE(crows->crowList.empty());

    auto npc = std::make_shared<MobNpcObject>();
    npc->Name = "Trader";
    npc->data = {30, 1};
    npc->crowType = ZOR::Mobile::Enumerators::CrowType::CROWNPC;
    crows->crowToRespawn = npc;
    crows->AddCrow(marker);
    // A copy that differs in its type alone, so the different number of walk points below can come
    // only from that type.
    auto wolf = std::make_shared<MobNpcObject>(*npc);
    wolf->crowType = ZOR::Mobile::Enumerators::CrowType::CROWMOB;
    crows->crowToRespawn = wolf;
    crows->AddCrow(marker);

    ASSERT_EQ(crows->crowList.size(), 2u);
    const CrowList& trader = crows->crowList[0];
    // The label joins the definition's name and the marker's x position.
    EXPECT_EQ(trader.name, "Trader (12.5)");
    EXPECT_EQ(trader.crow, SNativeID(30, 1));
    EXPECT_EQ(trader.genTime, 20);
    ASSERT_EQ(trader.walkPoints.size(), 1u);
    // A trader stays where it was placed, so its one walk point is the marker's position. The wolf
    // gets three.
    EXPECT_EQ(trader.walkPoints[0].walkPoints, engine::Vector3(12.5f, 0, -4));
    // Compared with a tolerance because the angle may come back from the transform slightly
    // rounded.
    EXPECT_NEAR(trader.rotation.y, 90, 1e-3f);
    ASSERT_EQ(crows->crowList[1].walkPoints.size(), 3u);

    const engine::Vector3 base{0, 0, 0};
    // The points are random, so the check is repeated. The limit of 100 is wider than the floor,
    // which ends at 60; it is IsValidWalkPoint that ties each point to the mesh.
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = MapCrowList::RandomWalkPoint(base);
        EXPECT_LE(std::fabs(p.x), 100);
        EXPECT_LE(std::fabs(p.z), 100);
        EXPECT_EQ(p.y, 0);
        EXPECT_TRUE(MapCrowList::IsValidWalkPoint(p));
    }
    // Nowhere to walk: the base itself.
    EXPECT_EQ(MapCrowList::RandomWalkPoint({500, 7, 500}), engine::Vector3(500, 7, 500));
    // The base lies on the floor, so it is the missing mesh that makes it invalid now. This also
    // keeps the mesh from reaching later tests.
    engine::Navigation::SetActive(nullptr);
    EXPECT_FALSE(MapCrowList::IsValidWalkPoint(base));

    // The position set for the sphere is carried into the first walk point of the first spawn by
    // GetScreenPos, replacing the trader's old place.
    crows->SetSpherePosition({1, 2, 3});
    crows->GetScreenPos();
    EXPECT_EQ(crows->crowList[0].walkPoints[0].walkPoints, engine::Vector3(1, 2, 3));
}

TEST_F(AuthoringTest, MapConditionCreatesTheMissingGameplayInterface) {
    // Counts how often the template is turned into an object.
    int built = 0;
    engine::Resources::RegisterTemplate(
        "UI/Gameplay",
        engine::ObjectTemplate("Gameplay", [&built](engine::GameObject&) { ++built; }));
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<GameplayUiHolder>();
    holder->UIGameplay = "UI/Gameplay";
    bool present = false;
    // The probe answers whether an interface is already there, so the test can switch between both
    // cases without building a real one.
    MapCondition::SetGameplayInterfaceProbe([&present] { return present; });
    engine::GameObject::Create("A")->AddComponent<MapCondition>();
    // The check is made when the component starts, so a frame has to pass before the count is
    // read.
    stepper.Step();
    EXPECT_EQ(built, 1);
    present = true;
    engine::GameObject::Create("B")->AddComponent<MapCondition>();
    stepper.Step();
    // The second condition finds the interface present and builds nothing, so the count stays at
    // 1.
    EXPECT_EQ(built, 1);
    // The probe is static and refers to a local variable, so it must be removed before the test
    // returns.
    MapCondition::SetGameplayInterfaceProbe(nullptr);
}

TEST_F(AuthoringTest, MaplistFindsByMainIdOnly) {
    engine::testing::LogCapture log;
    auto* list = engine::GameObject::Create("Maplist")->AddComponent<Maplist>();
    // Adding the component registers it as the shared instance.
    EXPECT_EQ(Maplist::instance.get(), list);
    // Without a list the lookup logs the reason and returns null.
    EXPECT_EQ(list->FindMapById(2), nullptr);
    EXPECT_TRUE(log.Contains("Maplist or map array is null."));
    list->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
    list->mapList->map.resize(2);
    // Both entries share the main id 2 and differ in the second part. The lookup returns the first
    // in list order, 2/7, even though 2/0 follows.
    list->mapList->map[0].MapMidSid = SNativeID(2, 7);
    list->mapList->map[1].MapMidSid = SNativeID(2, 0);
    EXPECT_EQ(list->FindMapById(2), &list->mapList->map[0]);
    EXPECT_EQ(list->FindMapById(3), nullptr);
    EXPECT_TRUE(log.Contains("Map with ID 3 not found."));
}

TEST_F(AuthoringTest, TablesWithoutAnAssetAreSkipped) {
    using namespace ZOR::Mobile::GameModels;
    using namespace ZOR::Mobile::GameEntitiesDTM;
    fs::create_directories(glogic());
    auto* go = engine::GameObject::Create("GLogic");
    go->SetActive(false);
    // An empty database is still an asset, so its file is written. This is what sets it apart from
    // the map list below, whose asset is absent.
    AddTable<ItemScptTable>(*go).database = std::make_shared<ItemDatabaseObject>();
    AddTable<SkillScrptTable>(*go).database = std::make_shared<SkillDatabaseObject>();
    AddTable<CrowScrptTable>(*go).database = std::make_shared<MobNpcDatabaseObject>();
    AddTable<Maplist>(*go);  // no map list asset
    AddTable<ExperienceTable>(*go).database = std::make_shared<ExperienceTableObject>();
    AddTable<DefaultCharset>(*go).defaultCharset = std::make_shared<DefaultCharsetObject>();
    go->SetActive(true);
    auto* exporter = engine::GameObject::Create("Tools")->AddComponent<JSONExporter>();
    exporter->glogic = engine::Ref<engine::GameObject>(go);
    exporter->ExportToJson();
    for (const char* file :
         {"item.json", "skill.json", "crow.json", "defaultcharset.json", "exptable.json"})
        EXPECT_TRUE(fs::exists(glogic() / file)) << file;
    EXPECT_FALSE(fs::exists(glogic() / "maplist.json"));
    // An empty table becomes an empty array on one line, so a reader still finds the key.
    EXPECT_EQ(ReadAll(glogic() / "exptable.json"), "{\n  \"expTable\": []\n}");

    // Every holder must be there.
    auto* partial = engine::GameObject::Create("Partial");
    // A table without its asset is skipped, but a missing table component is an error. This object
    // has just one of the six, so the export must throw.
    AddTable<ItemScptTable>(*partial);
    exporter->glogic = engine::Ref<engine::GameObject>(partial);
    EXPECT_THROW(exporter->ExportToJson(), std::runtime_error);
}

}  // namespace
