/*
 * Runs the minimap and the big map as built by BuildMinimap inside a live canvas, with simulated
 * frames and pointer input instead of a device. The fixture wires what the widget reads from
 * outside: a nav mesh, a tagged camera, settings registered under the scene's name, the HUD hub
 * and a recording player. A test publishes the player with ShowPlayer, opens the big map, and
 * turns map points into screen points with ScreenOf before it taps or drags. Results are read from
 * the player's recorded calls, the log and the widget's own fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "models/assets/minimap_setting_object.h"
#include "tests/client/doubles/recording_actors.h"
#include "ui/minimap/map_zoom.h"
#include "ui/minimap/minimap_layout.h"
#include "ui/minimap/ui_minimap.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::GameModels::MinimapSettingObject;

// The arguments go straight into the map formula, in which each axis is world * multiply /
// division + add, so a test can choose numbers that are easy to check by hand.
std::shared_ptr<MinimapSettingObject> Settings(Vector2 multiply, Vector2 division, Vector2 add) {
    auto s = std::make_shared<MinimapSettingObject>();
    s->minimapName = "Maps/Field";
    s->multiply = multiply;
    s->division = division;
    s->additionToPosition = add;
    s->playerInMap = 90;
    return s;
}

// The gameplay canvas with the minimap, the own player on a walkable square of 40 by 40
// around the origin, and the map's settings at one unit per map unit.
class Minimap : public ::testing::Test {
protected:
    Minimap() {
        const std::vector<Vector3> v{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
        // Both triangles are wound so that their normals point up. For 0, 3, 2 the edges (0,0,40)
        // and (40,0,40) have the cross product (0,1600,0).
        const std::vector<int> t{0, 3, 2, 0, 2, 1};
        engine::NavMeshBuildSettings coarse;
        coarse.cellSize = 0.5f;
        coarse.cellHeight = 0.25f;
        engine::Navigation::SetActive(
            std::shared_ptr<engine::NavMesh>(engine::NavMesh::Build(v, t, coarse)));
        auto* eye = engine::GameObject::Create("Main Camera");
        // The first object makes the scene the settings are named after.
        scene = engine::SceneManager::GetActiveScene().name();
        // The settings must be registered before BuildMinimap and the first frame, because the
        // widget finds them by folder plus scene name.
        engine::Resources::RegisterAsset(ui::UIMinimap::SettingsFolder + scene,
                                         Settings({1, 1}, {1, 1}, {0, 0}));
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        // The yaw of 40 is what the marker test relies on: with playerInMap at 90 the arrow is
        // expected at 90 - 40 = 50 degrees.
        eye->transform().SetEulerAngles({30, 40, 0});

        auto* services = engine::GameObject::Create("Services");
        hub = services->AddComponent<doubles::RecordingHudHub>();
        ui::IHudHub::Instance.Set(hub);
        auto* body = engine::GameObject::Create("player1");
        player = body->AddComponent<doubles::RecordingLocalPlayer>();
        player->action = ActionEnums::GLAT_MOVE;
        agent = body->AddComponent<engine::NavMeshAgent>();
        agent->SetStoppingDistance(0.5f);
        // The agent starts switched off so that a test can see the big map switch it on.
        agent->SetEnabled(false);

        auto& canvas = engine::RectTransform::Create("UIGameplay");
        canvas.gameObject().AddComponent<engine::Canvas>();
        map = &ui::BuildMinimap(canvas);
        stepper.Step();
    }
    // The hub and the active nav mesh are static and would carry over into the next test. This
    // body runs before the members are destroyed, so both are released while the stepper still
    // exists.
    ~Minimap() override {
        ui::IHudHub::Instance.Reset();
        engine::Navigation::SetActive(nullptr);
    }

    // Moves the player first and then hands its transform to the hub, which is where the map gets
    // the position from. The frames that follow let the markers catch up.
    void ShowPlayer(Vector3 at) {
        player->transform().SetPosition(at);
        hub->coordinate = &player->transform();
        stepper.StepFrames(2);
    }
    void OpenBigMap() {
        driver.Tap("UIGameplay/Minimap/OpenBigMap");
        // A fatal assertion in a helper leaves only the helper, so the calling test would carry on
        // with the map closed.
        ASSERT_TRUE(map->parentGameMap->enabled());
        stepper.StepFrames(2);
    }
    // The screen point of a map point on the open big map.
    Vector2 ScreenOf(Vector2 mapPoint) {
        // Measures the picture's current scale instead of assuming it: two screen points 100
        // pixels apart are converted to local points, and the ratio gives pixels per map unit. If
        // they lie 20 units apart, a unit is 5 pixels, and a point 8 units right of the origin is
        // 40 pixels right of the centre. The result holds only until the map is panned or zoomed.
        const engine::RectTransform& picture = map->bigMapImage->rectTransform();
        Vector2 origin;
        Vector2 probe;
        const Vector2 centre = driver.CenterOf(picture.gameObject());
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(picture, centre, origin);
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            picture, centre + Vector2{100, 100}, probe);
        const Vector2 perUnit{100 / (probe.x - origin.x), 100 / (probe.y - origin.y)};
        return {centre.x + (mapPoint.x - origin.x) * perUnit.x,
                centre.y + (mapPoint.y - origin.y) * perUnit.y};
    }
    // Counts the walk requests the player received, including those it refused. Searching
    // backwards from position 0 can match only at the start, so this is a prefix test, and each
    // match adds 1.
    std::size_t Walks() const {
        std::size_t n = 0;
        for (const auto& c : player->calls)
            n += c.rfind("OnManualMovement", 0) == 0;
        return n;
    }

    engine::testing::Stepper stepper;
    engine::testing::UiDriver driver{stepper};
    engine::testing::LogCapture log;
    std::string scene;
    doubles::RecordingHudHub* hub = nullptr;
    doubles::RecordingLocalPlayer* player = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    ui::UIMinimap* map = nullptr;
};

TEST_F(Minimap, WorldAndMapPointsConvertBothWays) {
    struct Case {
        Vector2 multiply, division, add;
        Vector3 world;
        Vector2 point;
    };
    // The second case uses every term: x is 8 * 1 / 4 + 10 = 12, and world z becomes map y as 4 *
    // 3 / 2 - 5 = 1. The third has a negative factor, which mirrors the axis.
    for (const Case& c : {Case{{2, 2}, {1, 1}, {0, 0}, {10, 5, -3}, {20, -6}},
                          Case{{1, 3}, {4, 2}, {10, -5}, {8, 100, 4}, {12, 1}},
                          Case{{-1, 1}, {1, 1}, {0, 0}, {-7, 0, 0}, {7, 0}}}) {
        map->multiply = c.multiply;
        map->division = c.division;
        map->addPos = c.add;
        const Vector2 point = map->GetScaledPosition(c.world);
        EXPECT_FLOAT_EQ(point.x, c.point.x);
        EXPECT_FLOAT_EQ(point.y, c.point.y);
        const Vector3 back = map->GetWorldPosition(point);
        EXPECT_FLOAT_EQ(back.x, c.world.x);
        EXPECT_FLOAT_EQ(back.y, 0);  // height is not kept
        EXPECT_FLOAT_EQ(back.z, c.world.z);
    }
}

TEST_F(Minimap, TheScaleButtonCyclesThroughTheThreeScales) {
    EXPECT_EQ(map->miniMapImage->transform().localScale(), Vector3::one());
    // The third tap wraps from 1.5 back to 1.
    for (float scale : {1.25f, 1.5f, 1.0f}) {
        driver.Tap("UIGameplay/Minimap/MinimapScale");
        EXPECT_EQ(map->miniMapImage->transform().localScale(), Vector3(scale, scale, scale));
    }
    EXPECT_EQ(map->miniMapImage->sprite, "Maps/Field");
}

TEST_F(Minimap, SettingsWithAZeroFactorAreRefusedAndAMissingAssetIsLoggedOncePerScene) {
    // Replaces the fixture's settings under the same name, so only a minimap built after this line
    // meets the zero.
    engine::Resources::RegisterAsset(ui::UIMinimap::SettingsFolder + scene,
                                     Settings({2, 0}, {1, 1}, {0, 0}));
    auto& canvas = engine::RectTransform::Create("Other");
    canvas.gameObject().AddComponent<engine::Canvas>();
    ui::UIMinimap& refused = ui::BuildMinimap(canvas);
    EXPECT_FALSE(refused.setting);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "have a zero scale factor; refused"));
    // The valid x factor of 2 is not taken over either; the settings are refused as a whole and
    // the factors stay at 1.
    EXPECT_EQ(refused.multiply, Vector2(1, 1));

    engine::Resources::RegisterAsset(ui::UIMinimap::SettingsFolder + scene, nullptr);
    auto& third = engine::RectTransform::Create("Third");
    third.gameObject().AddComponent<engine::Canvas>();
    ui::BuildMinimap(third);
    // A second of frames would bring further messages if the lookup were logged on each frame.
    stepper.StepSeconds(1);
    EXPECT_EQ(log.Count("No minimap settings at"), 1u);
}

TEST_F(Minimap, MarkersFollowThePlayerAndTurnWithTheCamera) {
    ShowPlayer({6, 0, -4});
    EXPECT_EQ(map->playerInMiniMap->transform().localPosition(), Vector3(6, -4, 0));
    // The marker's parent moves by the opposite amount, which keeps the player in the middle of
    // the view. On the big map that shift is multiplied by the zoom: -6 * 5 = -30 and 4 * 5 = 20.
    EXPECT_EQ(map->playerInMiniMap->transform().parent()->localPosition(), Vector3(-6, 4, 0));
    const float scale = map->playerInBigMap->transform().parent()->localScale().x;
    EXPECT_FLOAT_EQ(scale, 5);  // the big map opens at its default zoom
    EXPECT_EQ(map->playerInBigMap->transform().parent()->localPosition(),
              Vector3(-6 * scale, 4 * scale, 0));
    EXPECT_NEAR(map->playerInBigMap->transform().localEulerAngles().z, 50, 1e-3);
    EXPECT_FALSE(map->toggleFocusButton->gameObject().activeSelf());
}

TEST_F(Minimap, ATapOnTheBigMapWalksThereAndMarksTheDestinationUntilArrival) {
    ShowPlayer({0, 0, 0});
    OpenBigMap();
    EXPECT_TRUE(agent->enabled());  // the open big map turns the agent on
    driver.TapAt(ScreenOf({8, 3}));
    ASSERT_EQ(Walks(), 1u);
    // The 24 characters end after five decimals of x; whatever is recorded after them is not
    // compared.
    EXPECT_EQ(player->calls.back().substr(0, 24), "OnManualMovement 8.00000");
    EXPECT_TRUE(log.Contains("Clicked World Position: (8.00"));
    EXPECT_TRUE(map->destMarkInBigMap->activeSelf());
    EXPECT_TRUE(map->destMarkInMiniMap->activeSelf());
    EXPECT_NEAR(map->destMarkInMiniMap->transform().localPosition().x, 8, 0.3f);
    stepper.StepFrames(3);
    EXPECT_TRUE(map->destMarkInMiniMap->activeSelf());
    // The marks stay while the agent is away from the target. The warp puts it there at once,
    // within its stopping distance of 0.5, which counts as arrival.
    agent->Warp({8, 0, 3});
    stepper.StepFrames(2);
    EXPECT_FALSE(map->destMarkInBigMap->activeSelf());
    EXPECT_FALSE(map->destMarkInMiniMap->activeSelf());
}

// The tap on water aims at x = 140, and the mesh ends at x = 20, so the nearest walkable point is
// 120 away and out of reach.
TEST_F(Minimap, TapsThatDoNotWalk) {
    ShowPlayer({0, 0, 0});
    // Closed big map: no tap.
    driver.TapAt(ScreenOf({8, 3}));
    OpenBigMap();
    // Water: nothing walkable within 100.
    driver.TapAt(ScreenOf({140, 0}));
    // A body that cannot act.
    player->action = ActionEnums::GLAT_FALLING;
    driver.TapAt(ScreenOf({8, 3}));
    EXPECT_EQ(Walks(), 0u);
    EXPECT_FALSE(log.Contains("Clicked World Position"));
    // The player refuses to go: no marks.
    player->action = ActionEnums::GLAT_MOVE;
    player->walks = false;
    driver.TapAt(ScreenOf({8, 3}));
    // The request itself is still made and counted; it is the player's refusal that keeps the
    // marks hidden.
    EXPECT_EQ(Walks(), 1u);
    EXPECT_FALSE(map->destMarkInBigMap->activeSelf());
}

TEST_F(Minimap, AMoveOfMoreThanFivePixelsIsADragThatStopsFollowing) {
    ShowPlayer({0, 0, 0});
    OpenBigMap();
    const Vector2 from = ScreenOf({2, 2});
    driver.DragBetween(from, from + Vector2{5, 0}, 1);
    EXPECT_EQ(Walks(), 1u);  // 5 pixels: still a tap
    EXPECT_TRUE(map->isFocusOnPlayerEnabled);
    // One pixel more than before makes it a drag: the walk count stays at 1 and following the
    // player ends.
    driver.DragBetween(from, from + Vector2{6, 0}, 1);
    EXPECT_EQ(Walks(), 1u);
    EXPECT_FALSE(map->isFocusOnPlayerEnabled);
    stepper.StepFrames(2);
    EXPECT_TRUE(map->toggleFocusButton->gameObject().activeSelf());
    driver.Tap("UIGameplay/BigMap/FocusOnPlayer");
    stepper.StepFrames(2);
    EXPECT_TRUE(map->isFocusOnPlayerEnabled);
    EXPECT_FALSE(map->toggleFocusButton->gameObject().activeSelf());
}

TEST_F(Minimap, MarksGoWhenThePlayerStopsMoving) {
    ShowPlayer({0, 0, 0});
    OpenBigMap();
    driver.TapAt(ScreenOf({-8, 3}));
    ASSERT_TRUE(map->destMarkInMiniMap->activeSelf());
    player->action = ActionEnums::GLAT_IDLE;
    // The target at (-8, 3) has not been reached, so the change of action alone clears the marks.
    stepper.Step();
    EXPECT_FALSE(map->destMarkInMiniMap->activeSelf());
    EXPECT_FALSE(map->destMarkInBigMap->activeSelf());
}

TEST_F(Minimap, PinchingAsksForTheClampedScaleAndStopsScrolling) {
    ui::MapZoom* zoom = map->mapZoom.get();
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(zoom->TargetScale(40), 5);  // 5 + 40 x 2.5 clamped
    // One step out from 5 gives 5 - 2.5 = 2.5. Forty steps would give -95, which is held at the
    // lower limit of 1.
    EXPECT_FLOAT_EQ(zoom->TargetScale(-1), 2.5f);
    EXPECT_FLOAT_EQ(zoom->TargetScale(-40), 1);
    // The wheel zooms out smoothly and leaves the default zoom, which shows the focus button.
    ShowPlayer({0, 0, 0});
    OpenBigMap();
    driver.Scroll(ScreenOf({0, 0}), {0, -1});
    stepper.StepSeconds(1);
    EXPECT_LT(zoom->contentRectTransform->transform().localScale().x, 5);
    EXPECT_FALSE(zoom->AtDefaultZoom());
    // Nothing was dragged here, so leaving the default zoom is enough to bring up the button.
    EXPECT_TRUE(map->toggleFocusButton->gameObject().activeSelf());
}

}  // namespace
