/*
 * Builds the map scenes from the sample data and follows a map move from start to end: the scene's
 * gates, spawns and trigger boxes, the own unit, the music, the loading picture and the placing at
 * a gate. SetUp brings up the front end first, then Enter starts a load through Maplist and steps
 * until it is over. Some results, such as the own unit, appear only frames later and are waited
 * for separately. Doubles for audio, the local player and the gate dialog record the calls the
 * tests compare.
 */
#include "world/scenes/map_scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "frontend/startup/front_end_scenes.h"
#include "frontend/startup/multi_scene_helper.h"
#include "models/assets/json_asset_loader.h"
#include "tests/client/doubles/recording_audio_manager.h"
#include "tests/client/world/world_fixture.h"
#include "world/maps/game_map_handler.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/map_condition_component.h"
#include "world/maps/map_crow_list_component.h"
#include "world/maps/maplist.h"
#include "world/maps/point_collider.h"

namespace {

namespace GM = ZOR::Mobile::GameModels;
using world::MapScenes;

// The front end's scene manager with the map scenes of the sample data registered.
class MapScenesTest : public fixtures::World {
protected:
    // The order counts: the scenes are registered before Init is loaded, and the front end's
    // helper must exist before a map is loaded, since it holds the loading picture.
    void SetUp() override {
        engine::Application::SetDataPath(std::string(ZOR_SOURCE_DIR) + "/data");
        frontend::RegisterFrontEndScenes();
        registered = MapScenes::RegisterFromData();
        engine::SceneManager::LoadScene("Init");
        ASSERT_TRUE(stepper.StepUntil([] { return frontend::MultiSceneHelper::Instance.get(); }));
        audio = services->AddComponent<doubles::RecordingAudioManager>();
        mapList = GM::JsonAssetLoader::Load<GM::MaplistObject>(MapScenes::MapListPath);
        maps = services->AddComponent<world::Maplist>();
        maps->mapList = mapList;
        // With a valid class and id in the record, the own unit is made once a map is open; tests
        // that are not moved to a gate find it at this position.
        record->m_charClass = ZOR::Mobile::Enumerators::CharacterClassEnum::ShamanMale;
        record->m_unitId = 1;
        record->m_position = {4, 0, 2};
    }

    // Loads a map scene the way the world does and waits until it is the active one.
    void Enter(const std::string& level, bool entering = false, std::int32_t gate = 0,
               std::function<void()> callback = {}) {
        // Points into the list held by the fixture, so it stays valid during the load. A level
        // missing from the list stops here instead of starting a load.
        const GM::Maps* map = nullptr;
        for (const auto& m : mapList->map) {
            if (m.levelFile == level)
                map = &m;
        }
        ASSERT_NE(map, nullptr);
        maps->LoadMap(*map, entering, gate, std::move(callback));
        ASSERT_TRUE(stepper.StepUntil([] { return !world::Maplist::IsLoading(); }));
    }

    // Gives null both when the scene has no gate page and when the page has no child of that name,
    // so callers check once.
    static engine::GameObject* Trigger(const char* name) {
        engine::GameObject* page = engine::GameObject::FindWithTag("GateListPage");
        return page ? page->FindChild(name) : nullptr;
    }

    int registered = 0;
    doubles::RecordingAudioManager* audio = nullptr;
    std::shared_ptr<GM::MaplistObject> mapList;
    world::Maplist* maps = nullptr;
};

TEST_F(MapScenesTest, EveryMapOfTheListHasItsScene) {
    EXPECT_EQ(registered, 3);
    for (const char* level : {"Greenvale", "WhisperWoods", "EmberCaves"})
        EXPECT_TRUE(engine::SceneManager::HasScene(level)) << level;
}

TEST_F(MapScenesTest, TheSceneHoldsTheLevelFilesGatesAndSpawns) {
    Enter("WhisperWoods");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "WhisperWoods");

    auto* page = engine::GameObject::FindWithTag("GateListPage");
    ASSERT_NE(page, nullptr);
    const auto* gates = page->GetComponent<world::GateList>();
    ASSERT_NE(gates, nullptr);
    // Two gates are expected, and the second leads to the map with main id 4, the one whose
    // trigger is examined below.
    ASSERT_EQ(gates->editGate.size(), 2u);
    EXPECT_EQ(gates->editGate[1].toMapId.MainId, 4);
    engine::GameObject* toCaves = Trigger("ToEmberCaves");
    ASSERT_NE(toCaves, nullptr);
    EXPECT_EQ(toCaves->transform().position(), (engine::Vector3{90, 0, 60}));
    EXPECT_EQ(toCaves->transform().localScale(), (engine::Vector3{14, 20, 10}));
    auto* box = toCaves->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(box->enabled());
    // The trigger has to know its gate list, or touching it could not be traced back to a gate.
    EXPECT_NE(toCaves->GetComponent<world::PointCollider>()->gateList.get(), nullptr);

    auto* spawns = engine::GameObject::Find("SpawnPoints");
    ASSERT_NE(spawns, nullptr);
    ASSERT_EQ(spawns->childCount(), 3u);
    EXPECT_EQ(spawns->GetChild(1)->transform().position(), (engine::Vector3{25, 0, -30}));
    EXPECT_NEAR(spawns->GetChild(1)->transform().eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(engine::Object::FindObjectOfType<world::MapCrowList>()->crowList.size(), 3u);
    EXPECT_EQ(engine::Object::FindObjectOfType<world::MapCondition>()->reqLevel.levelMin, 1);

    // Compares the shared pointers: the scene works on the very list the fixture loaded, not on a
    // second copy.
    EXPECT_EQ(world::Maplist::instance->mapList, mapList);
    ASSERT_NE(world::GameMapHandler::Instance.get(), nullptr);
    EXPECT_EQ(world::GameMapHandler::Instance->Count(), 3);
    EXPECT_NE(engine::GameObject::FindWithTag("CharacterContainer"), nullptr);
}

TEST_F(MapScenesTest, TheOwnUnitIsMadeInTheMapsCharacterContainer) {
    Enter("Greenvale");
    // The unit is made some frames after the scene becomes active, so the HUD's reference is
    // awaited rather than read at once.
    ASSERT_TRUE(stepper.StepUntil([this] { return hud->playerCoordinate().get(); }));
    engine::GameObject* own = &hud->playerCoordinate()->gameObject();
    EXPECT_EQ(own->name(), "player1");
    EXPECT_EQ(own->parent(), engine::GameObject::FindWithTag("CharacterContainer"));
    EXPECT_EQ(own->transform().position(), (engine::Vector3{4, 0, 2}));
}

TEST_F(MapScenesTest, ALoadStopsTheMusicShowsThePictureAndPlaysTheMapsMusic) {
    bool called = false;
    Enter("WhisperWoods", false, 0, [&] { called = true; });
    EXPECT_TRUE(called);
    // The whole list is compared, so the old music must stop before the new starts, and neither
    // call may come twice.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"StopBgm", "PlayBgm bgm_woods"}));
    engine::Image* picture = frontend::MultiSceneHelper::Instance->LoadingPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, "Loading/WhisperWoods");
}

TEST_F(MapScenesTest, EnteringAtAGatePlacesThePlayerThereAndReportsIt) {
    int called = 0;
    Enter("WhisperWoods", true, 2, [&] { ++called; });
    // When a gate is named, the callback waits for the player to be placed, which can be later
    // than the end of loading.
    ASSERT_TRUE(stepper.StepUntil([&] { return called > 0; }));
    auto* own = hud->playerCoordinate()->GetComponent<doubles::RecordingLocalPlayer>();
    ASSERT_NE(own, nullptr);
    // The place of the ToEmberCaves trigger, in which gate 2 lies, and not the record's {4, 0, 2}.
    EXPECT_EQ(own->transform().position(), (engine::Vector3{90, 0, 60}));
    // The message carries x and z without the height, each written with six decimals.
    EXPECT_EQ(
        std::count(own->calls.begin(), own->calls.end(), "SendMessagePosition 90.000000 60.000000"),
        1);
    // Thirty further frames would reveal a placing that repeats its report.
    stepper.StepFrames(30);
    EXPECT_EQ(called, 1);
}

TEST_F(MapScenesTest, PlacingOnAGateTakesEveryGateOfThatIdAndNoOther) {
    Enter("WhisperWoods");
    ASSERT_TRUE(stepper.StepUntil([this] { return hud->playerCoordinate().get(); }));
    auto* own = hud->playerCoordinate()->GetComponent<doubles::RecordingLocalPlayer>();
    auto* gates = engine::GameObject::FindWithTag("GateListPage")->GetComponent<world::GateList>();
    // Forgets what was sent while the map opened, so that only the placings below are compared.
    own->calls.clear();

    // No gate here has id 7: the player stays at the record's position and nothing is sent.
    world::Maplist::MovePlayerToGate(*gates, 7);
    EXPECT_EQ(own->transform().position(), (engine::Vector3{4, 0, 2}));
    EXPECT_TRUE(own->calls.empty());

    world::Maplist::MovePlayerToGate(*gates, 1);
    EXPECT_EQ(own->transform().position(), (engine::Vector3{-90, 0, 0}));
    EXPECT_EQ(own->calls, std::vector<std::string>{"SendMessagePosition -90.000000 0.000000"});

    // Without the own player nothing moves and nothing is sent.
    hud->SetPlayerCoordinate({});
    world::Maplist::MovePlayerToGate(*gates, 2);
    // Still at gate 1 with a single message, although gate 2 exists.
    EXPECT_EQ(own->transform().position(), (engine::Vector3{-90, 0, 0}));
    EXPECT_EQ(own->calls.size(), 1u);
}

// Keeps the names offered and counts the hides. The confirm callback is dropped, so an offer never
// starts a map move in the test.
struct RecordingDialog : world::IGateDialog {
    std::vector<std::string> shown;
    int hidden = 0;
    void ShowMoveDialog(const std::string& mapName, std::function<void()>) override {
        shown.push_back(mapName);
    }
    void HideMoveDialog() override { ++hidden; }
    bool RebirthPromptShown() const override { return false; }
};

TEST_F(MapScenesTest, StandingInAGateOffersItsMapUntilThePlayerLeaves) {
    RecordingDialog dialog;
    Enter("WhisperWoods");
    ASSERT_TRUE(stepper.StepUntil([this] { return hud->playerCoordinate().get(); }));
    // In place of the start-up scene's services.
    world::GateList::SetServices({nullptr, nullptr, nullptr, &dialog});
    // The HUD's transform is the own player's, so moving it walks the player in and out of the
    // trigger.
    engine::Transform* own = hud->playerCoordinate().get();
    // The trigger reacts to colliders, so the player needs one to be noticed.
    own->gameObject().AddComponent<engine::BoxCollider>();
    auto* gates = engine::GameObject::FindWithTag("GateListPage")->GetComponent<world::GateList>();

    // Puts the player in the middle of the trigger at x = -90; the following frames let physics
    // notice the contact.
    world::Maplist::MovePlayerToGate(*gates, 1);
    stepper.StepFrames(3);
    ASSERT_FALSE(dialog.shown.empty());
    EXPECT_EQ(dialog.shown.back(), "Greenvale");
    // Just inside the trigger's edge (12 across) it is still offered; beyond it no more.
    own->SetPosition({-90 + 5.9f, 0, 0});
    stepper.StepFrames(2);
    EXPECT_EQ(dialog.hidden, 0);
    // 7 from the middle, against a half width of 6, ends the contact and must hide the dialog
    // once.
    own->SetPosition({-90 + 7, 0, 0});
    stepper.StepFrames(2);
    // Counted after leaving, so any later offer would raise it.
    const std::size_t offered = dialog.shown.size();
    EXPECT_EQ(dialog.hidden, 1);
    stepper.StepFrames(3);
    EXPECT_EQ(dialog.shown.size(), offered);
    // The services are static while the dialog lives on this test's stack, so they are cleared
    // before it goes.
    world::GateList::SetServices({});
}

TEST_F(MapScenesTest, AMapWithoutLevelOrGroundStillLoads) {
    auto list = std::make_shared<GM::MaplistObject>();
    // Three cases: a level with no data, a name that climbs out of the folder, and a map SetUp has
    // already registered. Only the first adds a scene, hence the result 1.
    list->map.resize(3);
    list->map[0].MapMidSid = {40, 0};
    list->map[0].levelFile = "Nowhere";
    list->map[1].levelFile = "../Greenvale";
    list->map[2].levelFile = "Greenvale";
    EXPECT_EQ(MapScenes::Register(list), 1);
    EXPECT_FALSE(engine::SceneManager::HasScene("../Greenvale"));
    maps->mapList = list;
    maps->LoadMap(list->map[0], false, 0, {});
    ASSERT_TRUE(stepper.StepUntil([] { return !world::Maplist::IsLoading(); }));
    // Without data there are no gates and no ground, but the container for characters must still
    // be there, because the own unit is made in it.
    EXPECT_EQ(engine::GameObject::FindWithTag("GateListPage"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MapWorld"), nullptr);
    EXPECT_EQ(log.Count("No data asset at '_ZORClient/Data/MapMesh/Nowhere'."), 1u);
    EXPECT_NE(engine::GameObject::FindWithTag("CharacterContainer"), nullptr);

    // A map whose scene the build lacks loads nothing and holds up no later map move.
    GM::Maps unbuilt;
    unbuilt.levelFile = "Unbuilt";
    // Emptied so that the check at the end sees only this load.
    audio->calls.clear();
    bool called = false;
    maps->LoadMap(unbuilt, false, 0, [&] { called = true; });
    // The refusal is immediate: no callback, no loading state left behind that would block the
    // next move, and one log line.
    EXPECT_FALSE(called);
    EXPECT_FALSE(world::Maplist::IsLoading());
    EXPECT_EQ(log.Count("LoadMap: the map Unbuilt has no scene."), 1u);
    // The scene is checked before the music is stopped, so a refused move leaves the current map's
    // music playing.
    EXPECT_TRUE(audio->calls.empty());
}

}  // namespace
