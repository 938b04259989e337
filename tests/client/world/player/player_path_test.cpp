#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "tests/client/world/player/player_fixture.h"

namespace {

using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
using engine::Vector3;

// Flat rectangles (x0, z0, x1, z1) at height 0, as one mesh.
std::shared_ptr<engine::NavMesh> Rectangles(std::initializer_list<std::array<float, 4>> rects) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (auto& r : rects) {
        int b = static_cast<int>(v.size());
        v.insert(v.end(), {{r[0], 0, r[1]}, {r[2], 0, r[1]}, {r[2], 0, r[3]}, {r[0], 0, r[3]}});
        t.insert(t.end(), {b, b + 3, b + 2, b, b + 2, b + 1});
    }
    return engine::NavMesh::Build(v, t);
}

// The own character walking paths on two separate floors.
class PlayerPath : public fixtures::Player {
protected:
    PlayerPath() {
        engine::Navigation::SetActive(Rectangles({{0, 0, 20, 20}, {40, 0, 60, 20}}));
        MakePlayer({2, 0, 2});
        stepper.Step();
        sink.Clear();
    }
    ~PlayerPath() override { engine::Navigation::SetActive(nullptr); }
};

TEST_F(PlayerPath, APathIsWalkedWithReportsOfThePreviousPositionAndEndsOnExactArrival) {
    ASSERT_TRUE(player->OnManualMovement({8, 0, 2}));
    EXPECT_FALSE(player->IsJoyStick);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
    EXPECT_TRUE(stepper.StepUntil([&] { return player->Action == ActionEnums::GLAT_IDLE; }, 60));
    EXPECT_TRUE(player->IsJoyStick);
    const Vector3 end = player->GetPosition();
    EXPECT_NEAR(end.x, 8.0f, 1e-3f);
    ASSERT_GE(sink.positions.size(), 2u);
    for (std::size_t i = 1; i < sink.positions.size(); ++i)
        EXPECT_LT(sink.positions[i - 1].CurrentPosition.x, sink.positions[i].CurrentPosition.x);
    for (const auto& report : sink.positions)
        EXPECT_LE(report.TargetPosition.x, report.CurrentPosition.x);  // where it stood before
    const std::size_t reports = sink.positions.size();
    stepper.StepFrames(10);
    EXPECT_EQ(sink.positions.size(), reports);
}

TEST_F(PlayerPath, APointOffTheMeshChangesNothing) {
    EXPECT_FALSE(player->OnManualMovement({100, 0, 100}));
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    EXPECT_TRUE(player->IsJoyStick);
    stepper.StepFrames(5);
    EXPECT_TRUE(sink.sent.empty());
}

TEST_F(PlayerPath, AnAgentThatStopsShortKeepsTheCharacterMovingAndReporting) {
    player->GetComponent<engine::NavMeshAgent>()->SetStoppingDistance(0.5f);
    ASSERT_TRUE(player->OnManualMovement({8, 0, 2}));
    stepper.StepSeconds(2.0);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_MOVE);
    EXPECT_NEAR(player->GetPosition().x, 7.5f, 1e-3f);
    const std::size_t reports = sink.positions.size();
    stepper.StepSeconds(0.5);
    EXPECT_GE(sink.positions.size(), reports + 4);
}

TEST_F(PlayerPath, JoystickInputDuringAPathStopsItAndTurnsIdleFirst) {
    ASSERT_TRUE(player->OnManualMovement({15, 0, 2}));
    stepper.StepFrames(5);
    const Vector3 at = player->GetPosition();
    player->MovePlayerWithJoystick(1.0f / 30);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    EXPECT_TRUE(player->IsJoyStick);
    EXPECT_EQ(player->TargetInfo.Position, at);
    stepper.StepFrames(5);
    EXPECT_EQ(player->GetPosition(), at);  // the path is gone
}

}  // namespace
