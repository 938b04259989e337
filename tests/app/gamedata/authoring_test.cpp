#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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
#include "world/maps/gate_list.h"
#include "world/maps/json_exporter.h"
#include "world/maps/json_importer.h"
#include "world/maps/map_condition.h"
#include "world/maps/map_crow_list.h"
#include "world/maps/maplist.h"
#include "world/maps/point_collider.h"
#include "world/maps/table_holder.h"

namespace {

namespace fs = std::filesystem;
using ZOR::Mobile::GameModels::MapFiles;
using ZOR::Mobile::GameModels::MobNpcObject;
using ZOR::Mobile::GameModels::SNativeID;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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
    void OpenScene(const std::string& name) {
        engine::SceneManager::Register(name, [](engine::Scene) {});
        engine::SceneManager::LoadScene(name);
    }
    fs::path glogic() const { return MapFiles::GameDataFolder(dir.path()); }

    ZorTest::TempFolder dir;
    engine::testing::Stepper stepper;
};

TEST_F(AuthoringTest, LevelExportWritesOnlyTheComponentsOwnMembers) {
    fs::create_directories(glogic() / "Level");
    OpenScene("Meadow");
    auto* level = engine::GameObject::Create("Level");
    auto* condition = level->AddComponent<MapCondition>();
    condition->reqLevel.levelMin = 4;
    auto* crows = level->AddComponent<MapCrowList>();
    crows->crowToRespawn = std::make_shared<MobNpcObject>();
    CrowList spawn;
    spawn.name = "Wolf (3)";
    spawn.walkPoints.push_back({});
    crows->crowList.push_back(spawn);
    auto* exporter = engine::GameObject::Create("Tools")->AddComponent<JSONExporter>();
    exporter->levFile = engine::Ref<engine::GameObject>(level);
    exporter->ExportToJsonLev();

    const std::string text = ReadAll(glogic() / "Level" / "Meadow.json");
    EXPECT_NE(text.find("\"gateList\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"levelMin\": 4"), std::string::npos);
    EXPECT_NE(text.find("\"genTime\": 20"), std::string::npos);
    for (const char* absent :
         {"\"name\"", "Wolf (3)", "crowToRespawn", "spherePosition", "\"enabled\"", "magnitude"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // What was written reads back as a level.
    auto read = MapFiles::ReadLevel(glogic() / "Level", "Meadow");
    ASSERT_TRUE(read.Succcess) << read.Message;
    EXPECT_FALSE(read.Data->GateList);
    EXPECT_EQ(read.Data->MapCrowList->CrowList.size(), 1u);

    fs::remove_all(glogic() / "Level");
    EXPECT_THROW(exporter->ExportToJsonLev(), std::runtime_error);
}

TEST_F(AuthoringTest, LoadCrowLaysTheGatesOfMapTwoOnTheTriggers) {
    WriteText(glogic() / "maplist.json",
              R"({"map": [{"MapMidSid": {"MainId": 2, "SubId": 0}, "mapName": "Meadow",
                 "levelFile": "Meadow"}]})");
    WriteText(glogic() / "Level" / "Meadow.json", R"({
        "mapCondition": {"reqLevel": {"condition": 6, "levelMin": 3, "levelMax": 9}},
        "gateList": {"editGate": [
          {"gateIdName": {"gateID": 1, "gateName": "East"}, "gateOut": true,
           "toMapId": {"MainId": 3, "SubId": 0}, "toGateId": 2,
           "genInterval": {"min": 4, "max": 8}, "gatePoint": {"x": 10, "y": 0, "z": 5}}]},
        "mapCrowList": null})");
    OpenScene("Meadow");
    auto* tools = engine::GameObject::Create("Tools");
    auto* importer = tools->AddComponent<JSONImporter>();
    auto* crows =
        engine::GameObject::Create("Crows", &tools->transform())->AddComponent<MapCrowList>();
    auto* condition = engine::GameObject::Create("Level")->AddComponent<MapCondition>();
    auto* page = engine::GameObject::Create("GateListPage");
    auto* gates = page->AddComponent<GateList>();

    engine::testing::LogCapture log;
    ASSERT_TRUE(importer->Load(glogic(), "Level").Succcess);
    importer->TriggerOnValidate();  // no trigger in the scene yet
    EXPECT_TRUE(log.Contains("1 gates but the scene only 0 gate triggers"));
    EXPECT_TRUE(gates->editGate.empty());

    auto* a = engine::GameObject::Create("Point", &page->transform());
    a->AddComponent<PointCollider>();
    auto* b = engine::GameObject::Create("Point", &page->transform());
    b->AddComponent<PointCollider>();
    crows->LoadCrow();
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
    EXPECT_EQ(trigger->name(), "East");
    EXPECT_EQ(trigger->transform().position(), engine::Vector3(10, 0, 5));
    EXPECT_EQ(trigger->transform().localScale(), engine::Vector3(8, 20, 4));
    EXPECT_EQ(condition->reqLevel.levelMin, 3);
    EXPECT_EQ(condition->reqLevel.levelMax, 9);
}

TEST_F(AuthoringTest, AddedSpawnsWalkOnTheNavigationMesh) {
    std::vector<engine::Vector3> floor{{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}};
    std::vector<int> tris{0, 2, 1, 0, 3, 2};
    engine::Navigation::SetActive(engine::NavMesh::Build(floor, tris));
    auto* crows = engine::GameObject::Create("Crows")->AddComponent<MapCrowList>();
    auto* marker = engine::GameObject::Create("Marker");
    marker->transform().SetPosition({12.5f, 0, -4});
    marker->transform().SetEulerAngles({0, 90, 0});

    crows->AddCrow(marker);  // no definition chosen
    EXPECT_TRUE(crows->crowList.empty());

    auto npc = std::make_shared<MobNpcObject>();
    npc->Name = "Trader";
    npc->data = {30, 1};
    npc->crowType = ZOR::Mobile::Enumerators::CrowType::CROWNPC;
    crows->crowToRespawn = npc;
    crows->AddCrow(marker);
    auto wolf = std::make_shared<MobNpcObject>(*npc);
    wolf->crowType = ZOR::Mobile::Enumerators::CrowType::CROWMOB;
    crows->crowToRespawn = wolf;
    crows->AddCrow(marker);

    ASSERT_EQ(crows->crowList.size(), 2u);
    const CrowList& trader = crows->crowList[0];
    EXPECT_EQ(trader.name, "Trader (12.5)");
    EXPECT_EQ(trader.crow, SNativeID(30, 1));
    EXPECT_EQ(trader.genTime, 20);
    ASSERT_EQ(trader.walkPoints.size(), 1u);
    EXPECT_EQ(trader.walkPoints[0].walkPoints, engine::Vector3(12.5f, 0, -4));
    EXPECT_NEAR(trader.rotation.y, 90, 1e-3f);
    ASSERT_EQ(crows->crowList[1].walkPoints.size(), 3u);

    const engine::Vector3 base{0, 0, 0};
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = MapCrowList::RandomWalkPoint(base);
        EXPECT_LE(std::fabs(p.x), 100);
        EXPECT_LE(std::fabs(p.z), 100);
        EXPECT_EQ(p.y, 0);
        EXPECT_TRUE(MapCrowList::IsValidWalkPoint(p));
    }
    // Nowhere to walk: the base itself.
    EXPECT_EQ(MapCrowList::RandomWalkPoint({500, 7, 500}), engine::Vector3(500, 7, 500));
    engine::Navigation::SetActive(nullptr);
    EXPECT_FALSE(MapCrowList::IsValidWalkPoint(base));

    crows->SetSpherePosition({1, 2, 3});
    crows->GetScreenPos();
    EXPECT_EQ(crows->crowList[0].walkPoints[0].walkPoints, engine::Vector3(1, 2, 3));
}

TEST_F(AuthoringTest, MapConditionCreatesTheMissingGameplayInterface) {
    int built = 0;
    engine::Resources::RegisterTemplate(
        "UI/Gameplay",
        engine::ObjectTemplate("Gameplay", [&built](engine::GameObject&) { ++built; }));
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<GameplayUiHolder>();
    holder->UIGameplay = "UI/Gameplay";
    bool present = false;
    MapCondition::SetGameplayInterfaceProbe([&present] { return present; });
    engine::GameObject::Create("A")->AddComponent<MapCondition>();
    stepper.Step();
    EXPECT_EQ(built, 1);
    present = true;
    engine::GameObject::Create("B")->AddComponent<MapCondition>();
    stepper.Step();
    EXPECT_EQ(built, 1);
    MapCondition::SetGameplayInterfaceProbe(nullptr);
}

TEST_F(AuthoringTest, MaplistFindsByMainIdOnly) {
    engine::testing::LogCapture log;
    auto* list = engine::GameObject::Create("Maplist")->AddComponent<Maplist>();
    EXPECT_EQ(Maplist::instance.get(), list);
    EXPECT_EQ(list->FindMapById(2), nullptr);
    EXPECT_TRUE(log.Contains("Maplist or map array is null."));
    list->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
    list->mapList->map.resize(2);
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
    EXPECT_EQ(ReadAll(glogic() / "exptable.json"), "{\n  \"expTable\": []\n}");

    // Every holder must be there.
    auto* partial = engine::GameObject::Create("Partial");
    AddTable<ItemScptTable>(*partial);
    exporter->glogic = engine::Ref<engine::GameObject>(partial);
    EXPECT_THROW(exporter->ExportToJson(), std::runtime_error);
}

}  // namespace
