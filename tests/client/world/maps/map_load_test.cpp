/*
 * Drives the map loading of the world entry through the real scene manager, from the server's
 * validation message to the marker object of a small test scene. SetUp registers the scenes, waits
 * for the front end to come up and fills the map list; the tests then feed messages or call
 * Maplist directly and step frames until IsLoading changes.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "frontend/startup/front_end_scenes.h"
#include "frontend/startup/multi_scene_helper.h"
#include "protocol/messages/messages.h"
#include "tests/client/world/world_fixture.h"
#include "world/maps/maplist.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;

// The world entry on the front end's scene manager, with one small map scene.
class MapLoad : public fixtures::World {
protected:
    void SetUp() override {
        frontend::RegisterFrontEndScenes();
        engine::SceneManager::Register(
            "TestField", [](engine::Scene) { engine::GameObject::Create("FieldMarker"); });
        engine::SceneManager::LoadScene("Init");
        // Scene loading needs stepped frames, so the map list is set up only after the helper
        // exists.
        ASSERT_TRUE(stepper.StepUntil([] { return frontend::MultiSceneHelper::Instance.get(); }));
        maps = services->AddComponent<world::Maplist>();
        maps->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
        maps->mapList->map.resize(2);
        maps->mapList->map[0].MapMidSid = {5, 0};
        maps->mapList->map[0].levelFile = "TestField";
        maps->mapList->map[0].pkZone = true;
        maps->mapList->map[1].MapMidSid = {6, 0};
        maps->mapList->map[1].levelFile = "../outside";
        // Selects the first map entry, the one with id 5; its pkZone flag lets a test tell that it
        // was taken.
        record->m_lastMap = 5;
    }

    static ValidationResponse Granted() {
        ValidationResponse m;
        m.Status = ValidationResponseStatus::Success;
        m.ClientId = 1;
        m.MaxClient = 100;
        return m;
    }

    world::Maplist* maps = nullptr;
};

TEST_F(MapLoad, ValidationLoadsTheCharactersMap) {
    Feed(Granted());
    ASSERT_TRUE(handler->currentMap);
    EXPECT_TRUE(handler->currentMap->pkZone);
    EXPECT_TRUE(world::Maplist::IsLoading());
    ASSERT_TRUE(stepper.StepUntil([] { return engine::GameObject::Find("FieldMarker"); }));
    EXPECT_TRUE(stepper.StepUntil([] { return !world::Maplist::IsLoading(); }));
    EXPECT_NE(world::PlayerHandler::Instance.get(), nullptr);
}

TEST_F(MapLoad, AMapMoveDuringALoadWaitsForItsEnd) {
    auto* own = AddOwn();
    // The map load replaces the scene, and the recorder must survive it to be asked afterwards.
    engine::Object::DontDestroyOnLoad(&own->gameObject());
    MoveToMapResponse move;
    move.MapId = {7, 0};
    Feed(Granted(), move);
    stepper.StepFrames(6);
    EXPECT_TRUE(own->calls.empty());
    ASSERT_TRUE(stepper.StepUntil([] { return !world::Maplist::IsLoading(); }));
    stepper.StepFrames(6);
    EXPECT_EQ(own->calls, std::vector<std::string>{"MoveToMap 7"});
}

TEST_F(MapLoad, UnknownMapsAndUnsafeLevelNamesLoadNothing) {
    maps->CharactorMoveToMap(9, 0, false, {});
    // One call is expected to leave this line in the log twice.
    EXPECT_EQ(log.Count("Map with ID 9 not found."), 2u);
    bool called = false;
    // Map 6 is in the list, so here it is the level name "../outside" that stops the load before
    // the callback.
    maps->CharactorMoveToMap(6, 0, false, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(world::Maplist::IsLoading());
}

}  // namespace
