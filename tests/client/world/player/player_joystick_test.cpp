/*
 * Moves the own character with simulated mouse input on an on-screen joystick and checks its
 * steps, its position reports and its effect on attacking. A press moves the knob, the physics
 * step reads the knob and moves the body, and the sink records the reports. Input therefore takes
 * effect one step late, and the expected counts below allow for that.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/testing/ui_driver.h"
#include "tests/client/world/player/player_fixture.h"
#include "tests/engine/ui_screen.h"

namespace {

using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
using PC = world::PlayerController;

// The own character moved by the on-screen joystick, pressed with the mouse.
class PlayerJoystick : public fixtures::Player {
protected:
    // The image covers 100 to 300 on both axes, which puts its centre at (200, 200) with a radius
    // of 100. The first step is run and the sink cleared here so that start-up requests don't
    // count in the tests.
    PlayerJoystick() {
        auto& canvas = engine::testing::MakeCanvas("Canvas");
        auto& bg = engine::testing::MakeImage("Joystick", canvas, 100, 100, 200, 200);
        stick = bg.gameObject().AddComponent<engine::Joystick>();
        MakePlayer();
        stepper.Step();  // the character starts
        sink.Clear();
    }
    // Presses the knob at (dx, dy) from the centre, in units of the radius.
    void Press(float dx, float dy) {
        // Press(0, 0.9) puts the mouse at (200, 290), nine tenths of the way to the rim, and the
        // stick then reads 0.9.
        ui.input().SetMousePosition({200 + 100 * dx, 200 + 100 * dy});
        ui.input().SetMouseButton(0, true);
    }
    void Release() { ui.input().SetMouseButton(0, false); }

    engine::testing::UiDriver ui{stepper};
    engine::Joystick* stick = nullptr;
};

// Starting to move also has side effects: the skill link is told once to disable the skill, and
// attackDisable is set, which the last test relies on.
TEST_F(PlayerJoystick, TheCharacterWalksTowardTheKnobAndReportsEveryTenthOfASecond) {
    Press(0, 0.9f);  // straight ahead
    stepper.Step();  // the knob moves after this frame's physics step
    ASSERT_FLOAT_EQ(stick->Vertical(), 0.9f);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    stepper.Step();
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
    EXPECT_EQ(itemLink->calls, (std::vector<std::string>{"DisableSkillToMove"}));
    EXPECT_TRUE(follow->attackDisable);

    // One second is 30 steps; with the moving step already made above, that gives the 31 used for
    // the distance.
    stepper.StepSeconds(1.0);
    const engine::Vector3 at = player->GetPosition();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    // At the running speed for 31 steps.
    const float perStep = player->GetMoveVelocity() / 30;
    EXPECT_GT(perStep, 0.1f);
    EXPECT_NEAR(at.z, 31 * perStep, perStep * 1.01f);
    // Reports every third step at 30 steps a second.
    ASSERT_GE(sink.positions.size(), 10u);
    // 31 steps with a report on each third give 10 or 11 reports, depending on where the count
    // starts.
    EXPECT_LE(sink.positions.size(), 11u);
    for (const auto& report : sink.positions) {
        // The goal is one input vector ahead of where the character stood a step before.
        EXPECT_NEAR(report.TargetPosition.z - report.CurrentPosition.z, 0.9f - perStep, 1e-4f);
        EXPECT_EQ(report.ActState, PC::EM_ACT_RUN | PC::EM_ACT_PEACEMODE);
    }
    // Position reports are kept apart in sink.positions, so an empty action list means that
    // walking sent no other request.
    EXPECT_TRUE(sink.Actions().empty());
}

TEST_F(PlayerJoystick, ReleasingTheKnobStopsWithinAUnitOfTheGoal) {
    Press(0.9f, 0);
    stepper.StepFrames(10);
    Release();
    stepper.StepFrames(3);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    // The position is taken once the character is idle; ten more frames must not change it, which
    // rules out any drift toward the old goal.
    const engine::Vector3 stopped = player->GetPosition();
    stepper.StepFrames(10);
    EXPECT_EQ(player->GetPosition(), stopped);
    EXPECT_GT(stopped.x, 2.0f);
}

TEST_F(PlayerJoystick, NothingMovesWhileWaitingOrDead) {
    player->DoActWait();
    Press(0, 0.9f);
    stepper.StepFrames(5);
    EXPECT_EQ(player->GetPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(sink.positions.empty());

    // The knob is still held. Clearing the waiting state leaves zero hp as the one thing that can
    // keep the character in place, and the next step turns it to the death action.
    player->ReSetSTATE(PC::EM_ACT_WAITING);
    player->CharData->SHP.Min = 0;
    stepper.Step();
    EXPECT_EQ(player->Action, ActionEnums::GLAT_DIE);
    EXPECT_EQ(player->GetPosition(), (engine::Vector3{0, 0, 0}));
}

// Walking by joystick sets attackDisable. The first press uses it up: it returns OK but sends no
// attack, so the return value alone does not prove one. The second press attacks.
TEST_F(PlayerJoystick, TheFirstAttackPressAfterJoystickMovementIsSwallowed) {
    ZOR::Mobile::GameModels::AnimationInfo attack;
    attack.MainType = ZOR::Mobile::Enumerators::AnimationMainTypeEnum::AN_ATTACK;
    player->CharConst.Animations = {attack};
    auto* crow = AddCrow(4, {1, 0, 1});
    follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWMOB, &crow->gameObject());
    clicker->hasTarget = true;
    Press(0, 0.9f);
    stepper.StepFrames(2);
    Release();
    // The character needs these frames to come to rest after the release, so the presses below
    // start from idle.
    stepper.StepFrames(3);
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::OK);
    EXPECT_TRUE(sink.attacks.empty());
    EXPECT_FALSE(follow->attackDisable);
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::OK);
    ASSERT_EQ(sink.attacks.size(), 1u);
    EXPECT_EQ(sink.attacks[0].TargetID, 4);
}

}  // namespace
