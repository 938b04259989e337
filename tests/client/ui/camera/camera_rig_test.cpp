/*
 * Steps simulated frames over small scenes and checks what the camera components do to orbit
 * sizes, axis values, priorities, follow targets and enabled flags. The fixture puts a free-look
 * camera and a zoom component on one object and leaves the zoom disabled, so a test feeds input,
 * steps a frame to make it current and then calls the zoom's FixedUpdate itself. Rotation hangs on
 * enableRotate: the zoom sets or clears it from the input, and the drag component turns the camera
 * axes while it is set. The later tests build their own scenes and, apart from the easing follow,
 * let the stepper run the component.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/free_look_camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/testing/stepper.h"
#include "engine/ui/event_data.h"
#include "tests/client/doubles/recording_actors.h"
#include "tests/engine/ui_screen.h"
#include "ui/camera/camera_follow.h"
#include "ui/camera/camera_priority_switch.h"
#include "ui/camera/camera_touch.h"
#include "ui/camera/cm_cam_follow.h"
#include "ui/camera/showcase_camera_handler.h"
#include "ui/camera/touch_field.h"
#include "ui/camera/zoom.h"

namespace {

using engine::FreeLookCamera;
using engine::GameObject;
using engine::Input;
using engine::Vector2;

class CameraRigTest : public ::testing::Test {
protected:
    CameraRigTest() {
        auto* rig = GameObject::Create("FreeLook");
        camera = rig->AddComponent<FreeLookCamera>();
        zoom = rig->AddComponent<ui::Zoom>();
        // A pinch counts when both fingers lie inside this rect. It is 960 wide from x 0, so a
        // finger at x 1550 is outside.
        zoom->panelRect = &engine::testing::MakeRect("TouchArea", canvas, 0, 0, 960, 1080);
        // Runs before the zoom is disabled below, so the component has had a frame while enabled.
        stepper.Step();
        // Zoom steps are run by hand so each sees exactly one frame's finger movement.
        zoom->SetEnabled(false);
    }
    engine::InputState& input() { return Input::state(); }
    void ExpectOrbits(std::array<FreeLookCamera::Orbit, 3> want) {
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_FLOAT_EQ(camera->orbits()[i].height, want[i].height) << "orbit " << i;
            EXPECT_FLOAT_EQ(camera->orbits()[i].radius, want[i].radius) << "orbit " << i;
        }
    }
    // Two fingers from `from` apart to `to` apart around x 400, then one zoom step.
    void PinchStep(float from, float to, float rightX = 400) {
        // With from 100 and to 98 the fingers start at x 350 and 450 and end at 351 and 449. A
        // larger rightX moves the right finger alone.
        input().SetTouch(0, {400 - from / 2, 500});
        input().SetTouch(1, {rightX + from / 2, 500});
        // This frame settles the starting distance, so the next one carries just the change from
        // it. The zoom does not run in between, so placing the fingers is not taken for a pinch.
        stepper.Step();
        input().SetTouch(0, {400 - to / 2, 500});
        input().SetTouch(1, {rightX + to / 2, 500});
        stepper.Step();
        zoom->FixedUpdate();
    }

    // Members initialise in declaration order: the stepper comes before the canvas, and both exist
    // when the constructor body parents the touch area to the canvas.
    engine::testing::Stepper stepper;
    engine::RectTransform& canvas = engine::testing::MakeCanvas("Canvas");
    FreeLookCamera* camera = nullptr;
    ui::Zoom* zoom = nullptr;
};

TEST_F(CameraRigTest, ZoomStopsAtEachOrbitsLimitsAndKeepsTheBottomHeightAtZero) {
    // Far more than the whole range, so the result is the upper limits whatever the orbits were
    // before.
    zoom->UpdateCameraZoom(1000);
    ExpectOrbits({{{150, 110}, {110, 150}, {0, 150}}});
    zoom->UpdateCameraZoom(-1000);
    ExpectOrbits({{{50, 5}, {10, 45}, {0, 45}}});
    // From the lower limits 20 is added to heights and radii alike: 50 to 70 and 5 to 25 on the
    // first orbit. The last orbit's height stays 0 while its radius goes from 45 to 65.
    zoom->UpdateCameraZoom(20);
    ExpectOrbits({{{70, 25}, {30, 65}, {0, 65}}});
}

TEST_F(CameraRigTest, PinchInsideTheTouchAreaZoomsByTheChangeOfFingerDistance) {
    // Zooming in fully first gives known orbits with room to grow, so the outward pinch below is
    // not clamped.
    zoom->UpdateCameraZoom(-1000);
    zoom->enableRotate = true;
    const auto rotation = zoom->transform().rotation();
    PinchStep(100, 98);  // fingers closer by 2: camera moves out by 2 x zoomSpeed
    EXPECT_FALSE(zoom->enableRotate);
    ExpectOrbits({{{70, 25}, {30, 65}, {0, 65}}});
    // Starts again from 100, and the jump from 98 back to 100 falls in a frame the zoom does not
    // see. Only the 1 unit apart counts, which takes 10 off: 70 to 60, 25 to 15.
    PinchStep(100, 101);  // apart: closer camera
    ExpectOrbits({{{60, 15}, {20, 55}, {0, 55}}});
    EXPECT_EQ(zoom->transform().rotation(), rotation);
}

TEST_F(CameraRigTest, PinchOutsideTheAreaOrWithTheFullMapOpenDoesNothing) {
    // Closing fingers and a negative scroll both push outwards, so from the lower limits an
    // unwanted zoom would show instead of being swallowed by the clamp.
    zoom->UpdateCameraZoom(-1000);
    zoom->enableRotate = true;
    PinchStep(100, 90, 1500);  // the right finger is outside the touch area
    EXPECT_TRUE(zoom->enableRotate);
    ExpectOrbits({{{50, 5}, {10, 45}, {0, 45}}});

    auto* map = GameObject::Create("FullMap")->AddComponent<engine::Canvas>();
    // This pinch is inside the touch area, so the open map is what has to block it, and the scroll
    // after it.
    zoom->map = map;
    PinchStep(100, 90);
    input().AddScroll({0, -1});
    stepper.Step();
    zoom->FixedUpdate();
    ExpectOrbits({{{50, 5}, {10, 45}, {0, 45}}});
}

TEST_F(CameraRigTest, ScrollZoomsAndStopsOrbitingWhileOneTouchStartsIt) {
    zoom->UpdateCameraZoom(-1000);
    input().SetTouch(0, {100, 100});
    stepper.Step();
    zoom->FixedUpdate();
    EXPECT_TRUE(zoom->enableRotate);
    input().EndTouch(0);
    // Lets the ended touch leave the input before the wheel is tried, so the scroll is judged
    // without a finger down.
    stepper.StepFrames(2);
    input().AddScroll({0, -2});
    stepper.Step();
    zoom->FixedUpdate();
    EXPECT_FALSE(zoom->enableRotate);
    // Read back from the input instead of being written as a number, since the axis may scale the
    // raw scroll. The check above zero keeps the orbit comparison from passing on no movement.
    const float amount = Input::GetAxis("Mouse ScrollWheel") * -zoom->scrollZoomSpeed;
    EXPECT_GT(amount, 0);
    EXPECT_FLOAT_EQ(camera->orbits()[0].height, 50 + amount);
}

TEST_F(CameraRigTest, DraggingOrbitsOnlyAfterAOneFingerTouchAndStopsOnRelease) {
    auto* field = engine::testing::MakeRect("Field", canvas, 0, 0, 960, 1080)
                      .gameObject()
                      .AddComponent<ui::TouchField>();
    auto* touch = zoom->gameObject().AddComponent<ui::CameraTouch>();
    touch->touchField = field;
    stepper.Step();

    engine::PointerEventData down;
    // With this pointer id the field follows the mouse: pressed at (100, 100) and moved to (110,
    // 104), it reports (10, 4).
    down.pointerId = -1;
    down.position = {100, 100};
    field->OnPointerDown(down);
    input().SetMousePosition({110, 104});
    zoom->enableRotate = false;
    const float x = camera->xAxis().value;
    stepper.Step();
    EXPECT_EQ(field->TouchDist, Vector2(10, 4));
    EXPECT_FLOAT_EQ(camera->xAxis().value, x);  // no one-finger touch yet

    // Set by hand, and it stays as set because the disabled zoom does not update it.
    zoom->enableRotate = true;
    const float y = camera->yAxis().value;
    // Again 10 right and 4 up from the last frame. Measuring from the press point would give (20,
    // 8) and fail the axis checks below.
    input().SetMousePosition({120, 108});
    stepper.Step();
    const float dt = engine::Time::deltaTime();
    EXPECT_NEAR(camera->xAxis().value, x + 10 * 100 * dt, 1e-4f);
    // The vertical axis runs against the drag and far more slowly: 4 up lowers it by 2 per second,
    // while 10 right raises the horizontal one by 1000 per second.
    EXPECT_NEAR(camera->yAxis().value, y + 4 * -0.5f * dt, 1e-4f);

    field->OnPointerUp(down);
    // The mouse jumps after the release, so a field still tracking it would report a large
    // distance.
    input().SetMousePosition({200, 200});
    stepper.Step();
    EXPECT_EQ(field->TouchDist, Vector2(0, 0));
}

TEST(CameraPrioritySwitchTest, TheChosenCameraGetsPriorityTwoAndNeitherFlagKeepsThem) {
    engine::testing::Stepper stepper;
    auto* player = GameObject::Create("PlayerCam")->AddComponent<FreeLookCamera>();
    auto* npc = GameObject::Create("NpcCam")->AddComponent<engine::VirtualCamera>();
    auto* sw = GameObject::Create("Switch")->AddComponent<ui::CameraPrioritySwitch>();
    sw->playerCam = player;
    sw->npcCam = npc;
    // The instance is set as soon as the component is added, before a frame has run.
    EXPECT_EQ(ui::CameraPrioritySwitch::instance.get(), sw);
    stepper.Step();
    EXPECT_EQ(player->priority(), 2);
    EXPECT_EQ(npc->priority(), 1);
    sw->SwitchToNpcCam();
    stepper.Step();
    EXPECT_EQ(player->priority(), 1);
    EXPECT_EQ(npc->priority(), 2);
    // SwitchToNpcCam has left the player's flag off, so now neither is on. The 7 is a priority the
    // switch did not give above, so a rewrite would show.
    sw->onNpcCam = false;
    player->SetPriority(7);
    stepper.Step();
    EXPECT_EQ(player->priority(), 7);
    EXPECT_EQ(npc->priority(), 2);
}

TEST(CmCamFollowTest, BindsToTheLookAtChildOnceTheHudKnowsThePlayerAndATaggedTargetWins) {
    engine::testing::Stepper stepper;
    auto* hud = GameObject::Create("HUD")->AddComponent<doubles::RecordingHudHub>();
    auto* rig = GameObject::Create("FreeLook");
    auto* camera = rig->AddComponent<FreeLookCamera>();
    auto* follow = rig->AddComponent<ui::CmCamFollow>();
    follow->targetObject = &hud->gameObject();
    stepper.Step();
    EXPECT_EQ(camera->follow(), nullptr);

    auto* body = GameObject::Create("Body");
    // The camera has to bind to this child, not to the body that the HUD's coordinate points at.
    auto* lookAt = GameObject::Create("LookAt", &body->transform());
    hud->coordinate = &body->transform();
    stepper.Step();
    EXPECT_EQ(camera->follow(), &lookAt->transform());
    EXPECT_EQ(camera->lookAt(), &lookAt->transform());

    auto* tagged = GameObject::Create("Target");
    // The HUD still knows the body here, so this shows that an explicit target takes precedence
    // over it.
    follow->targetToFollow = tagged;
    stepper.Step();
    EXPECT_EQ(camera->follow(), &tagged->transform());
    EXPECT_EQ(camera->lookAt(), &tagged->transform());
}

TEST(CameraFollowTest, EasesTowardsTheTargetPlusOffsetEachStep) {
    engine::testing::Stepper stepper;
    auto* target = GameObject::Create("Player");
    target->transform().SetPosition({8, 0, 0});
    auto* follow = GameObject::Create("Camera")->AddComponent<ui::CameraFollow>();
    follow->targetPlayer = &target->transform();
    follow->cameraOffset = {0, 0, -8};
    // Called directly, once. From the origin towards (8, 0, -8) the camera covers an eighth of the
    // way and reaches (1, 0, -1).
    follow->FixedUpdate();
    const auto p = follow->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.z, -1);
}

TEST(ShowcaseCameraHandlerTest, AKeyEnablesItsCameraAloneAndTheCentreFollowsThePlayer) {
    engine::testing::Stepper stepper;
    auto* player = GameObject::Create("Player");
    // The handler is given no player pointer and has to find the object itself, so the tag is in
    // place before the first step.
    player->SetTag("Player");
    player->transform().SetPosition({3, 0, 4});
    auto* centre = GameObject::Create("Centre");
    auto* handler = GameObject::Create("Showcase")->AddComponent<ui::ShowcaseCameraHandler>();
    handler->centerObject = centre;
    std::array<engine::VirtualCamera*, 5> cams{};
    for (auto*& c : cams)
        c = GameObject::Create("Cam")->AddComponent<engine::VirtualCamera>();
    handler->cam1 = cams[0];
    handler->cam2 = cams[1];
    handler->cam3 = cams[2];
    handler->cam4 = cams[3];
    handler->cam5 = cams[4];
    // With no key pressed the cameras keep their enabled state; just the centre object moves.
    stepper.Step();
    EXPECT_EQ(centre->transform().position(), engine::Vector3(3, 0, 4));
    for (auto* c : cams)
        EXPECT_TRUE(c->enabled());

    // This key belongs to cam4, which is index 3 in the array. Releasing it later must not switch
    // that camera off again.
    Input::state().SetKey(engine::KeyCode::O, true);
    stepper.Step();
    for (std::size_t i = 0; i < cams.size(); ++i)
        EXPECT_EQ(cams[i]->enabled(), i == 3);
    Input::state().SetKey(engine::KeyCode::O, false);
    stepper.Step();
    EXPECT_TRUE(cams[3]->enabled());
}

}  // namespace
