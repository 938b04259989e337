/*
 * Checks when the control switch enables the click movement component on the same player object.
 * Each test feeds mouse or touch input, steps a frame and reads the component's enabled flag. The
 * fixture starts with that component disabled, so a true flag comes from the switch, and the
 * on-screen stick exists only in the test that calls Stick().
 */
#include "ui/camera/switch_controls.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/testing/stepper.h"
#include "tests/engine/ui_screen.h"
#include "world/actors/arrived_destination.h"

namespace {

using engine::Input;

class TapToMove : public ::testing::Test {
protected:
    TapToMove() {
        auto* body = engine::GameObject::Create("Player");
        controls = body->AddComponent<ui::SwitchControls>();
        clickMovement = body->AddComponent<world::CharacterClickMovement>();
        clickMovement->SetEnabled(false);
    }
    engine::InputState& input() { return Input::state(); }
    // The on-screen stick, centred on (100, 100) with a 100-unit radius.
    engine::Joystick* Stick() {
        auto& canvas = engine::testing::MakeCanvas("Canvas");
        auto& background = engine::testing::MakeImage("Joystick", canvas, 0, 0, 200, 200);
        auto* stick = background.gameObject().AddComponent<engine::Joystick>();
        stick->handle = &engine::RectTransform::Create("knob", &background);
        controls->joystick = stick;
        return stick;
    }

    engine::testing::Stepper stepper;
    ui::SwitchControls* controls = nullptr;
    world::CharacterClickMovement* clickMovement = nullptr;
};

TEST_F(TapToMove, AClickThatWentDownThisFrameOrATouchTurnsItOn) {
    // Without input the switch leaves the component off, which gives the click below a clean
    // starting point.
    stepper.Step();
    EXPECT_FALSE(clickMovement->enabled());
    input().SetMouseButton(0, true);
    stepper.Step();
    EXPECT_TRUE(clickMovement->enabled());
    // A held button is no new click.
    clickMovement->SetEnabled(false);
    stepper.Step();
    EXPECT_FALSE(clickMovement->enabled());
    input().SetMouseButton(0, false);
    input().SetTouch(0, {700, 400});
    stepper.Step();
    EXPECT_TRUE(clickMovement->enabled());
    EXPECT_TRUE(controls->onJoystick);
}

TEST_F(TapToMove, AStickPushedBothWaysKeepsItOffOnePushedOneWayDoesNot) {
    engine::Joystick* stick = Stick();
    // Half the radius to the right and up of the centre, so both axes are non-zero and the touch
    // must not enable the movement.
    input().SetTouch(0, {150, 150});
    stepper.Step();
    ASSERT_NE(stick->Horizontal(), 0);
    ASSERT_NE(stick->Vertical(), 0);
    EXPECT_FALSE(clickMovement->enabled());
    // The same finger slides level with the centre, so the vertical axis drops to exactly 0. A
    // touch counts while it is held, unlike the mouse button, so no new tap is needed.
    input().SetTouch(0, {150, 100});
    stepper.Step();
    ASSERT_EQ(stick->Vertical(), 0);
    EXPECT_TRUE(clickMovement->enabled());
}

TEST_F(TapToMove, WithoutTheClickMovementComponentNothingHappens) {
    // The step after this lets the switch run without its partner before a click arrives that
    // would enable it.
    engine::Object::Destroy(clickMovement);
    stepper.Step();
    input().SetMouseButton(0, true);
    EXPECT_NO_THROW(stepper.Step());
}

}  // namespace
