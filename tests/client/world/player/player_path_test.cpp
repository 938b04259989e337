/*
 * Walks the own character along navigation paths and checks how attack following builds on them.
 * OnManualMovement starts a path and takes control from the joystick; the steps then move the body
 * and send reports until it arrives or joystick input breaks the path. Attack following compares
 * the distance to the enemy with a reach, attacks at once or starts such a walk, and attacks from
 * within the steps when close enough.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "tests/client/world/player/player_fixture.h"
#include "tests/engine/nav/flat_meshes.h"

namespace {

using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
using engine::Vector3;

using engine::testing::Rectangles;

// The own character walking paths on two separate floors.
class PlayerPath : public fixtures::Player {
protected:
    // The floors cover x from 0 to 20 and from 40 to 60, with a gap that no path can cross. The
    // mesh is made active before the player is created at (2, 0, 2), so its agent starts on the
    // first floor.
    PlayerPath() {
        engine::Navigation::SetActive(Rectangles({{0, 0, 20, 20}, {40, 0, 60, 20}}));
        MakePlayer({2, 0, 2});
        stepper.Step();
        sink.Clear();
    }
    // The active mesh is global state; it is taken away here so that it cannot reach a later test.
    ~PlayerPath() override { engine::Navigation::SetActive(nullptr); }
};

// The walk runs from x 2 to x 8. IsJoyStick is false for its length and comes back on arrival,
// which is how control returns to the joystick.
TEST_F(PlayerPath, APathIsWalkedWithReportsOfThePreviousPositionAndEndsOnExactArrival) {
    ASSERT_TRUE(player->OnManualMovement({8, 0, 2}));
    EXPECT_FALSE(player->IsJoyStick);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
    EXPECT_TRUE(stepper.StepUntil([&] { return player->Action == ActionEnums::GLAT_IDLE; }, 60));
    EXPECT_TRUE(player->IsJoyStick);
    const Vector3 end = player->GetPosition();
    EXPECT_NEAR(end.x, 8.0f, 1e-3f);
    ASSERT_GE(sink.positions.size(), 2u);
    // Strictly rising positions mean that no report is sent twice from one spot. Unlike the
    // joystick's reports, whose target lies ahead, the target here is the earlier position and so
    // may not exceed the current one.
    for (std::size_t i = 1; i < sink.positions.size(); ++i)
        EXPECT_LT(sink.positions[i - 1].CurrentPosition.x, sink.positions[i].CurrentPosition.x);
    for (const auto& report : sink.positions)
        EXPECT_LE(report.TargetPosition.x, report.CurrentPosition.x);  // where it stood before
    const std::size_t reports = sink.positions.size();
    stepper.StepFrames(10);
    EXPECT_EQ(sink.positions.size(), reports);
}

// The point lies outside both floors. The refusal must come before any state is changed, or the
// character would be stuck in a move with the joystick off.
TEST_F(PlayerPath, APointOffTheMeshChangesNothing) {
    EXPECT_FALSE(player->OnManualMovement({100, 0, 100}));
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    EXPECT_TRUE(player->IsJoyStick);
    stepper.StepFrames(5);
    EXPECT_TRUE(sink.sent.empty());
}

// The agent halts 0.5 short, at 7.5, but the move ends on exact arrival alone, so the action stays
// GLAT_MOVE and reports continue from a standing body.
TEST_F(PlayerPath, AnAgentThatStopsShortKeepsTheCharacterMovingAndReporting) {
    player->GetComponent<engine::NavMeshAgent>()->SetStoppingDistance(0.5f);
    ASSERT_TRUE(player->OnManualMovement({8, 0, 2}));
    stepper.StepSeconds(2.0);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
    EXPECT_NEAR(player->GetPosition().x, 7.5f, 1e-3f);
    const std::size_t reports = sink.positions.size();
    stepper.StepSeconds(0.5);
    // Half a second is 15 steps, and a report on each third step makes 5; four are asked for to
    // allow for where the count stands.
    EXPECT_GE(sink.positions.size(), reports + 4);
}

TEST_F(PlayerPath, JoystickInputDuringAPathStopsItAndTurnsIdleFirst) {
    ASSERT_TRUE(player->OnManualMovement({15, 0, 2}));
    stepper.StepFrames(5);
    const Vector3 at = player->GetPosition();
    // The call is made directly for one step of a thirtieth of a second. It spends that step on
    // ending the path: the target position is set to where the character stands, and it does not
    // move yet.
    player->MovePlayerWithJoystick(1.0f / 30);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    EXPECT_TRUE(player->IsJoyStick);
    EXPECT_EQ(player->TargetInfo.Position, at);
    stepper.StepFrames(5);
    EXPECT_EQ(player->GetPosition(), at);  // the path is gone
}

}  // namespace

namespace {

// Attack following: the walk into range and the attack once there.
class PlayerFollow : public PlayerPath {
protected:
    // PlayerPath has already created the player here, so it can be set up for fighting: one attack
    // animation, peace mode cleared and a target flagged as chosen.
    PlayerFollow() {
        ZOR::Mobile::GameModels::AnimationInfo attack;
        attack.MainType = ZOR::Mobile::Enumerators::AnimationMainTypeEnum::AN_ATTACK;
        player->CharConst.Animations = {attack};
        player->ReSetSTATE(world::PlayerController::EM_ACT_PEACEMODE);
        clicker->hasTarget = true;
    }
    // The reach: the configured body radius, the monster's (1) and the attack range, plus 2.
    float Reach() const { return std::trunc(0.5f + 1.0f + player->SumAttackRange) + 2.0f; }
    // The crow stands on the x axis from the player at the exact distance, and is set as the enemy
    // directly, without a tap. The player starts at x 2, so distances up to 18 stay on the first
    // floor.
    doubles::RecordingCrow* Target(float distance) {
        auto* crow = AddCrow(6, player->GetPosition() + Vector3{distance, 0, 0});
        follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWMOB, &crow->gameObject());
        return crow;
    }
};

TEST_F(PlayerFollow, ATargetExactlyAtReachIsAttackedAtOnce) {
    // The sum is cut to a whole number before 2 is added. With an attack range of 1 it is 0.5 + 1
    // + 1 = 2.5, cut to 2, which gives a reach of 4. The limit itself still counts as in reach.
    Target(Reach());
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::OK);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_ATTACK);
    ASSERT_EQ(sink.attacks.size(), 1u);
    EXPECT_EQ(sink.attacks[0].TargetID, 6);
    EXPECT_FALSE(follow->toMove);
}

TEST_F(PlayerFollow, ATargetALittleFartherThanReachIsWalkedTo) {
    // The distance is not rounded like the reach: 0.05 beyond it is enough to walk instead of
    // attacking.
    Target(Reach() + 0.05f);
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::MOVE);
    EXPECT_TRUE(sink.attacks.empty());
    EXPECT_TRUE(follow->toMove);
}

TEST_F(PlayerFollow, AFartherTargetIsWalkedToAndAttackedOnceInReach) {
    Target(Reach() + 6.0f);
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::MOVE);
    EXPECT_TRUE(follow->toMove);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
    EXPECT_TRUE(sink.attacks.empty());
    // The button isn't pressed again. While toMove is set the steps check the distance themselves
    // and send the attack, for which 120 steps are the limit.
    EXPECT_TRUE(stepper.StepUntil([&] { return !sink.attacks.empty(); }, 120));
    EXPECT_EQ(player->Action, ActionEnums::GLAT_ATTACK);
    EXPECT_FALSE(follow->toMove);
    EXPECT_FALSE(sink.positions.empty());
    EXPECT_LE(Vector3::Distance(player->GetPosition(), follow->enemy->transform().position()),
              Reach());
}

TEST_F(PlayerFollow, ATargetWithNoPathStopsTheFollowAndTurnsIdle) {
    auto* crow = AddCrow(6, {100, 0, 100});
    follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWMOB, &crow->gameObject());
    // MOVE tells that the target was out of reach, not that a walk has begun. With no path to
    // (100, 0, 100) the follow is dropped within the same call.
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::MOVE);
    EXPECT_FALSE(follow->toMove);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
}

TEST_F(PlayerFollow, AMissingTargetDropsItSilently) {
    auto* crow = Target(1);
    handler->RemoveCrow(6);
    // The step lets the removal take effect, after which the crow pointer must not be used.
    stepper.Step();
    (void)crow;
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::INVALID);
    EXPECT_FALSE(clicker->hasTarget);
    EXPECT_EQ(player->TargetInfo.Id, 0xFFFF);
    // A target that vanished is dropped without the line shown when none was chosen, and the
    // stored id becomes 0xFFFF.
    EXPECT_TRUE(hud->feedback.empty());
}

}  // namespace
