/*
 * Runs small display components for a few frames and checks what they did to the scene: turning
 * towards the camera, switching the portrait camera, preparing the preview animator and zooming an
 * image. Each test owns a stepper and builds its objects before stepping, because most of the
 * effects appear only once a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/ping.h"
#include "engine/render/camera.h"
#include "engine/testing/stepper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "tests/client/doubles/recording_pinger.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/ui_hud_functions.h"
#include "ui/looks/presentation.h"
#include "ui/minimap/map_zoom.h"

namespace {

using engine::Vector3;

TEST(Presentation, FacingTheCameraThePortraitCameraAndThePreviewAnimator) {
    engine::testing::Stepper stepper;
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // The camera is turned as well as moved, so copying its rotation and facing away from its
    // position give different results. The plate is checked for the first and the label for the
    // second.
    eye->transform().SetPosition({0, 5, -10});
    eye->transform().SetEulerAngles({25, 30, 0});

    auto* plate = engine::GameObject::Create("Plate");
    auto* billboard = plate->AddComponent<ui::Billboard>();
    auto* label = engine::GameObject::Create("ItemLabel");
    label->transform().SetPosition({0, 5, 10});
    label->AddComponent<ui::ItemFollowCamera>();
    stepper.Step();
    EXPECT_TRUE(billboard->SetupCamera());
    EXPECT_LT(engine::Quaternion::Angle(plate->transform().rotation(), eye->transform().rotation()),
              0.01f);
    // Its back is turned to the camera: its forward runs from the camera through it.
    const Vector3 away = (label->transform().position() - eye->transform().position()).normalized();
    EXPECT_NEAR(Vector3::Dot(label->transform().forward(), away), 1, 1e-4);

    // The hub pings; the recording pinger answers in place of the network.
    engine::Ping::SetPinger(std::make_shared<doubles::RecordingPinger>());
    auto& canvas = engine::RectTransform::Create("UIGameplay");
    canvas.gameObject().AddComponent<engine::Canvas>();
    // Switched off before the HUD is built, so the next step runs without an active hub.
    canvas.gameObject().SetActive(false);
    ui::UIHUDFunctions* hub = &ui::BuildHud(canvas);
    auto* portrait = engine::GameObject::Create("PortraitCamera");
    engine::GameObject::Create("Renderer")
        ->AddComponent<ui::CharacterRenderer>()
        ->characterRendereCamera = portrait;
    stepper.Step();
    EXPECT_FALSE(portrait->activeSelf());  // no hub up yet
    canvas.gameObject().SetActive(true);
    // The portrait camera follows this flag, but only from the next step on, so each change is
    // followed by a step before the check.
    hub->characterRendererActivator = true;
    stepper.Step();
    EXPECT_TRUE(portrait->activeSelf());
    hub->characterRendererActivator = false;
    stepper.Step();
    EXPECT_FALSE(portrait->activeSelf());

    auto* model = engine::GameObject::Create("Preview");
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::RuntimeAnimatorController::FromJson(
        R"({"parameters": [{"name": "CharacterSelected", "type": "Bool"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"));
    // The Bool "CharacterSelected" is not set by the test, so finding it true after the step shows
    // that this component did it.
    model->AddComponent<ui::CharacterPreviewAnimator>();
    stepper.Step();
    EXPECT_TRUE(animator->GetBool("CharacterSelected"));
    EXPECT_EQ(ui::CharacterPreviewAnimator::Instance->animator.get(), animator);
}

TEST(Presentation, TheWheelZoomsAnImageWithinItsBounds) {
    engine::testing::Stepper stepper;
    auto& rect = engine::RectTransform::Create("Picture");
    // The axes differ so that their bounds differ: x and y may run from 2 to 20, z from 1 to 10.
    rect.transform().SetLocalScale({2, 2, 1});
    auto* zoom = rect.gameObject().AddComponent<ui::UIZoomImage>();
    // The scale has to be set before this first step, which takes it as the lower bound and then
    // puts each axis at 10.
    stepper.Step();
    EXPECT_EQ(rect.transform().localScale(), Vector3(10, 10, 10));
    engine::PointerEventData e;
    e.scrollDelta = {0, 30};
    zoom->OnScroll(e);
    // Each axis between its first scale and ten times it.
    EXPECT_EQ(rect.transform().localScale(), Vector3(13, 13, 10));
    e.scrollDelta = {0, 300};
    zoom->OnScroll(e);
    // Such a large turn would carry x and y past 20, so they stop there, while z has been at its
    // upper bound of 10 since the first step.
    EXPECT_EQ(rect.transform().localScale(), Vector3(20, 20, 10));
    e.scrollDelta = {0, -1000};
    zoom->OnScroll(e);
    EXPECT_EQ(rect.transform().localScale(), Vector3(2, 2, 1));
}

}  // namespace
