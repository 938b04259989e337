/*
 * Steps an engine with one main camera and checks where its CameraBrain places it. The brain picks
 * among the virtual cameras by enabled state and priority, cuts or blends to the chosen one, and
 * writes the outcome to its own transform, which the tests read. Changes to priorities or targets
 * show up after a step, so each check follows one. Tests of blending use a step of zero length to
 * begin the blend before they measure time.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/free_look_camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::CameraBrain;
using engine::FreeLookCamera;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::VirtualCamera;
using engine::testing::ExpectNear;
using engine::testing::Stepper;

class CameraBrainTest : public ::testing::Test {
protected:
    // The brain sits on the object tagged as the main camera; the player is a bare transform for
    // cameras to follow and look at.
    CameraBrainTest() {
        auto* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        brain = main->AddComponent<CameraBrain>();
        player = &GameObject::Create("player")->transform();
    }
    // Without a follow target the camera stays at the given position, so the position shown tells
    // which camera is live.
    VirtualCamera* Fixed(const char* name, Vector3 at, int priority) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
    }
    Vector3 Shown() const { return brain->transform().position(); }

    // Declared first, so it exists before the constructor's body creates any objects.
    Stepper stepper;
    CameraBrain* brain;
    Transform* player;
};

TEST_F(CameraBrainTest, ShowsTheLiveCameraOfHighestPriority) {
    auto* a = Fixed("a", {0, 0, 0}, 10);
    auto* b = Fixed("b", {5, 0, 0}, 20);
    stepper.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is cut to
    ExpectNear(Shown(), {5, 0, 0});

    b->SetEnabled(false);
    stepper.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    b->SetEnabled(true);
    // Deactivating the whole object must count the same as disabling the component.
    b->gameObject().SetActive(false);
    stepper.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);

    // Among equal priorities the one enabled last wins.
    auto* c = Fixed("c", {9, 0, 0}, 10);
    stepper.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    // The choice falls back to a, since b's object is still inactive despite its higher priority.
    engine::Object::Destroy(c->gameObject());
    stepper.StepFrames(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, BlendsToANewCameraOverTheBlendTime) {
    brain->SetDefaultBlend({CameraBrain::BlendDefinition::Style::Linear, 1.0f});
    auto* player = Fixed("player cam", {0, 0, 0}, 2);
    auto* npc = Fixed("npc cam", {10, 0, 0}, 1);
    stepper.Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), player);

    npc->SetPriority(2);
    player->SetPriority(1);
    // Lets the brain notice the new priorities without time passing, so the half second that
    // follows is measured from the start of the blend.
    stepper.Step(0.0);
    EXPECT_TRUE(brain->IsBlending());
    stepper.StepSeconds(0.5);
    EXPECT_NEAR(Shown().x, 5, 0.3);
    // Together with the first half second this makes 1.1, past the one-second blend.
    stepper.StepSeconds(0.6);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Shown(), {10, 0, 0});

    // With the Cut style the blend time of 1 has no effect.
    brain->SetDefaultBlend({CameraBrain::BlendDefinition::Style::Cut, 1.0f});
    player->SetPriority(3);
    stepper.Step();
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Shown(), {0, 0, 0});
}

TEST_F(CameraBrainTest, EaseInOutStartsAndEndsSlowly) {
    auto* a = Fixed("a", {0, 0, 0}, 2);
    auto* b = Fixed("b", {0, 0, 100}, 1);
    stepper.Step();
    b->SetPriority(3);
    stepper.Step(0.0);
    stepper.StepSeconds(0.2);  // a tenth of the default two seconds
    // A linear blend would stand at 10 after a tenth of the time; easing in must be at less than
    // half of that.
    EXPECT_LT(Shown().z, 10 * 0.5);
    stepper.StepSeconds(0.8);  // half way
    EXPECT_NEAR(Shown().z, 50, 3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    (void)a;
}

TEST_F(CameraBrainTest, FollowAndLookAtTargets) {
    auto* cam = Fixed("cam", {0, 0, 0}, 10);
    cam->SetFollow(player);
    cam->SetLookAt(player);
    cam->SetFollowOffset({0, 3, -6});
    player->SetPosition({4, 0, 4});
    stepper.Step();
    // Player position plus offset: 0 + 3 in height and 4 - 6 = -2 in depth. From there the player
    // lies in direction (0, -3, 6).
    ExpectNear(Shown(), {4, 3, -2});
    ExpectNear(brain->transform().forward(), Vector3(0, -3, 6).normalized());
    // The virtual camera's own object is moved as well, not just the view.
    ExpectNear(cam->transform().position(), {4, 3, -2});
}

TEST_F(CameraBrainTest, FreeLookOrbitsOnItsThreeRings) {
    auto* go = GameObject::Create("free look");
    auto* free = go->AddComponent<FreeLookCamera>();
    free->SetFollow(player);
    free->SetLookAt(player);
    // Each ring is a height and a radius: the top one places the camera 150 up and 110 away from
    // the player.
    free->orbits()[FreeLookCamera::kTop] = {150, 110};
    free->orbits()[FreeLookCamera::kMiddle] = {110, 150};
    free->orbits()[FreeLookCamera::kBottom] = {0, 150};
    player->SetPosition({1, 0, 1});
    struct Case {
        // x is the angle around the player in degrees; y goes from 0 at the bottom ring through
        // 0.5 at the middle to 1 at the top.
        float x, y;
        Vector3 at;
    };
    // At y = 0.75 the camera is half way between middle and top, so height and radius are both the
    // mean of 110 and 150, which is 130.
    const Case cases[] = {
        {0, 1, {1, 150, 1 - 110}},     {0, 0.5f, {1, 110, 1 - 150}},
        {0, 0, {1, 0, 1 - 150}},       {0, 0.75f, {1, 130, 1 - 130}},
        {90, 0.5f, {1 - 150, 110, 1}}, {270, 0.5f, {1 + 150, 110, 1}},  // wraps to -90
        {0, 7, {1, 150, 1 - 110}},                                      // clamped to the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x + c.y);
        free->xAxis().value = c.x;
        free->yAxis().value = c.y;
        stepper.Step();
        ExpectNear(Shown(), c.at, 1e-2f);
        ExpectNear(brain->transform().forward(), (player->position() - c.at).normalized(), 1e-4f);
    }
    // The last case set 7; the clamped value is written back to the axis, not just used for the
    // view.
    EXPECT_EQ(free->yAxis().value, 1);
    free->xAxis().value = 270;
    stepper.Step();
    // 270 - 360 = -90: the wrapped angle is written back too.
    EXPECT_NEAR(free->xAxis().value, -90, 1e-4);
}

TEST_F(CameraBrainTest, FixedStepUpdatingMovesTheCameraOnlyInFixedSteps) {
    auto* cam = Fixed("cam", {0, 0, 0}, 10);
    cam->SetFollow(player);
    cam->SetFollowOffset({0, 0, 0});
    brain->SetUpdateMethod(CameraBrain::UpdateMethod::FixedUpdate);
    brain->SetBlendUpdateMethod(CameraBrain::BlendUpdateMethod::FixedUpdate);
    stepper.StepSeconds(0.1);
    double fixed = engine::Time::fixedDeltaTime();
    player->SetPosition({1, 0, 0});
    stepper.Step(fixed / 4);  // no fixed step in this frame
    ExpectNear(Shown(), {0, 0, 0});
    // A full fixed interval on top of the quarter makes sure that a fixed step falls in this
    // frame.
    stepper.Step(fixed);
    ExpectNear(Shown(), {1, 0, 0});

    brain->SetUpdateMethod(CameraBrain::UpdateMethod::SmartUpdate);
    brain->SetBlendUpdateMethod(CameraBrain::BlendUpdateMethod::LateUpdate);
    player->SetPosition({2, 0, 0});
    // The frames since the move to x = 1 began add up to one and a half intervals, so no second
    // fixed step is due, yet the camera must follow.
    stepper.Step(fixed / 4);
    ExpectNear(Shown(), {2, 0, 0});
}

TEST_F(CameraBrainTest, ASwitchDuringABlendStartsFromWhereTheViewStands) {
    brain->SetDefaultBlend({CameraBrain::BlendDefinition::Style::Linear, 1.0f});
    auto* a = Fixed("a", {0, 0, 0}, 3);
    auto* b = Fixed("b", {10, 0, 0}, 2);
    stepper.Step();
    b->SetPriority(4);
    stepper.Step(0.0);
    stepper.StepSeconds(0.5);
    // About half way, near x = 5.
    Vector3 middle = Shown();
    a->SetPriority(5);
    stepper.Step(0.0);
    // Restarting from either camera's own position would show as a jump to 0 or 10, far outside
    // the 0.2 allowed.
    ExpectNear(Shown(), middle, 0.2f);
    // Longer than the one-second blend, so the view has fully returned to a.
    stepper.StepSeconds(1.1);
    ExpectNear(Shown(), {0, 0, 0});
}

}  // namespace
