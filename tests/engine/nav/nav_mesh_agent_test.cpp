/*
 * Walks agents over navigation meshes and checks planning, movement, stopping, warping and a
 * change of mesh. Most tests share one sample map that the fixture makes active; the last builds
 * small meshes from rectangles to control corners and gaps. An agent plans in SetDestination or
 * SetPath and moves only when the stepper advances, in frames of fixed length, so expected
 * distances can be worked out from speed and frame count. The active mesh is global state and is
 * cleared after each test.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"
#include "tests/engine/nav/flat_meshes.h"

namespace {

using engine::GameObject;
using engine::Navigation;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;
using engine::testing::ExpectNear;
using engine::testing::Stepper;

constexpr float kFrame = 1.0f / 30.0f;

// Gives every step the length that the tests' own sums use.
Stepper::Options FrameOptions() {
    Stepper::Options o;
    o.frameSeconds = kFrame;
    return o;
}

// The sample map's walkable mesh, as the game-data tool exports it.
std::shared_ptr<NavMesh> SampleMap() {
    // Built from the source directory, so the test doesn't depend on where it is run. If the file
    // can't be opened, the parser throws on the empty input.
    std::ifstream in(std::string(ZOR_SOURCE_DIR) +
                     "/data/Resources/_ZORClient/Data/MapMesh/WhisperWoods.json");
    auto json = nlohmann::json::parse(in);
    std::vector<Vector3> vertices;
    for (auto& v : json.at("vertices"))
        vertices.push_back(
            {v.at("x").get<float>(), v.at("y").get<float>(), v.at("z").get<float>()});
    auto triangles = json.at("triangles").get<std::vector<int>>();
    return NavMesh::Build(vertices, triangles);
}

using engine::testing::Rectangles;

class Agents : public ::testing::Test {
protected:
    // Parsed once for the whole suite, since the tests only read the mesh.
    static void SetUpTestSuite() { map_ = SampleMap(); }
    static void TearDownTestSuite() { map_.reset(); }
    void SetUp() override { Navigation::SetActive(map_); }
    // Clears the global mesh so that no later test starts with it.
    void TearDown() override { Navigation::SetActive(nullptr); }

    // The position is set before the component is added, because a new agent looks for the mesh at
    // the place where its object stands.
    NavMeshAgent* MakeAgent(Vector3 at) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    // Steps until the agent stops moving; checks that no frame moves it farther than its
    // speed allows. Returns the frames taken.
    int WalkToRest(NavMeshAgent& agent, int maxFrames = 2000) {
        int frames = 0;
        Vector3 last = agent.transform().position();
        for (; frames < maxFrames; ++frames) {
            stepper_.Step();
            Vector3 now = agent.transform().position();
            EXPECT_LE(Vector3::Distance(last, now), agent.speed() * kFrame + 1e-3f)
                << "frame " << frames;
            // Rest means two equal positions in a row. The first frame is exempt, so an agent that
            // hasn't started yet isn't taken for one that has arrived.
            if (now == last && frames > 0)
                break;
            last = now;
        }
        return frames;
    }

    static std::shared_ptr<NavMesh> map_;
    Stepper stepper_{FrameOptions()};
};

// The static member is only declared in the class and needs this definition.
std::shared_ptr<NavMesh> Agents::map_;

TEST_F(Agents, WalkTheSampleMapAndEndExactlyOnTheLastCorner) {
    NavMeshAgent* agent = MakeAgent({-60, 0, -60});
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->SetSpeed(12);
    agent->SetAutoBraking(false);
    // 1000 / 30 is about 33 per frame, far above the speed of 12, so the agent is at full speed
    // after one step. Without braking, the walk then takes about planned / 12 seconds.
    agent->SetAcceleration(1000);
    ASSERT_TRUE(agent->SetDestination({60, 0, 45}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    ExpectNear(agent->destination(), {60, 0, 45}, 0.5f);
    float planned = agent->remainingDistance();
    // The straight line is about 159.5 long; the route may differ from it by 2.
    EXPECT_NEAR(planned, Vector3::Distance({-60, 0, -60}, {60, 0, 45}), 2);

    stepper_.Step();
    EXPECT_NEAR(agent->velocity().magnitude(), 12, 1e-3f);
    EXPECT_LT(agent->remainingDistance(), planned);
    int frames = WalkToRest(*agent);
    EXPECT_NEAR(frames * kFrame, planned / 12, 0.2f);
    // Exact equality: the last step ends on the corner itself and doesn't overshoot it.
    EXPECT_EQ(agent->transform().position(), agent->destination());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // Turned to face where it went.
    EXPECT_GT(Vector3::Dot(agent->transform().forward(), Vector3{120, 0, 105}.normalized()), 0.99f);
}

TEST_F(Agents, StopShortByTheStoppingDistanceWithBraking) {
    NavMeshAgent* agent = MakeAgent({-30, 0, 10});
    agent->SetSpeed(8);
    // The agent halts with 5 units left, and the path is kept, as the checks below show.
    agent->SetStoppingDistance(5);
    ASSERT_TRUE(agent->SetDestination({30, 0, 10}));
    WalkToRest(*agent);
    EXPECT_NEAR(agent->remainingDistance(), 5, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(agent->transform().position(), agent->destination()), 5, 0.05f);
    EXPECT_TRUE(agent->hasPath());
    // It stays there.
    Vector3 at = agent->transform().position();
    stepper_.StepFrames(10);
    EXPECT_EQ(agent->transform().position(), at);
}

TEST_F(Agents, WarpPlacesOnTheMeshOrRefuses) {
    NavMeshAgent* agent = MakeAgent({0, 0, -40});
    ASSERT_TRUE(agent->SetDestination({0, 0, 40}));
    stepper_.StepFrames(3);
    // The height of 1.5 is not kept; the agent is put on the mesh below. Warping also drops the
    // path, so the frames that follow don't move it.
    ASSERT_TRUE(agent->Warp({-70, 1.5f, 70}));
    EXPECT_FALSE(agent->hasPath());
    ExpectNear(agent->transform().position(), {-70, 0, 70}, 0.5f);
    EXPECT_EQ(agent->transform().position(), agent->nextPosition());
    Vector3 at = agent->transform().position();
    stepper_.StepFrames(3);
    EXPECT_EQ(agent->transform().position(), at);
    // The point is far outside the map. The refused warp leaves the agent off the mesh until a
    // later one succeeds.
    EXPECT_FALSE(agent->Warp({400, 0, 400}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->Warp({10, 0, 10}));
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(Agents, NoPathLeavesTheAgentWhereItIs) {
    NavMeshAgent* agent = MakeAgent({60, 0, 60});
    NavMeshPath path;
    // A failed plan reports an invalid status and no corners, and SetPath below refuses such a
    // path.
    EXPECT_FALSE(agent->CalculatePath({400, 0, 400}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(agent->SetDestination({400, 0, 400}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetPath(path));
    stepper_.StepFrames(3);
    ExpectNear(agent->transform().position(), {60, 0, 60}, 0.5f);

    // An agent off the mesh can neither plan nor walk.
    engine::testing::LogCapture log;
    NavMeshAgent* lost = MakeAgent({500, 0, 500});
    EXPECT_FALSE(lost->isOnNavMesh());
    // Logged while the agent was being created, so the capture has to exist before it.
    EXPECT_TRUE(log.Contains("not close enough"));
    EXPECT_FALSE(lost->SetDestination({0, 0, 0}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not on a navigation mesh"));
    EXPECT_FALSE(lost->CalculatePath({0, 0, 0}, path));
}

TEST_F(Agents, CalculatePathThenSetPath) {
    NavMeshAgent* agent = MakeAgent({-10, 0, -10});
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({10, 0, 10}, path));
    EXPECT_FALSE(agent->hasPath());  // only planned
    ASSERT_GE(path.corners.size(), 2u);
    // Planning alone didn't touch the agent; only now does it take the path, whose last corner
    // becomes the destination.
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_EQ(agent->destination(), path.corners.back());
    agent->SetAutoBraking(false);
    WalkToRest(*agent);
    EXPECT_EQ(agent->transform().position(), path.corners.back());
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);

    NavMeshPath direct;
    EXPECT_TRUE(Navigation::CalculatePath({0, 0, 0}, {5, 0, 5}, NavMesh::AllAreas, direct));
    // The mask admits area 3 alone, so the same two points that were connected above no longer
    // are.
    EXPECT_FALSE(Navigation::CalculatePath({0, 0, 0}, {5, 0, 5}, 1 << 3, direct));
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), NavMesh::WalkableArea);
    // Unknown area names give -1, which must not be used as a shift count when building a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
}

TEST_F(Agents, FollowTheirObjectWhenMovedOtherwise) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->transform().SetPosition({75, 0, -75});
    // The object was moved directly, and the agent catches up with it in its next step.
    stepper_.Step();
    ExpectNear(agent->nextPosition(), {75, 0, -75}, 0.5f);
    ASSERT_TRUE(agent->SetDestination({75, 0, -60}));
    agent->SetUpdatePosition(false);
    agent->SetSpeed(10);
    agent->SetAcceleration(1000);
    // 15 frames are half a second; at speed 10 that is 5 units, from z = -75 to -70. Only the
    // agent's own position moves, as updating the object is switched off.
    stepper_.StepFrames(15);
    ExpectNear(agent->transform().position(), {75, 0, -75}, 1e-4f);  // the object stays
    EXPECT_NEAR(agent->nextPosition().z, -70, 0.1f);
}

TEST_F(Agents, VelocityCanBeZeroedAndSpeedChanged) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->SetAutoBraking(false);
    agent->SetAcceleration(6);
    agent->SetSpeed(6);
    ASSERT_TRUE(agent->SetDestination({40, 0, 0}));
    stepper_.Step();
    EXPECT_NEAR(agent->velocity().magnitude(), 6 * kFrame, 1e-3f);  // accelerating
    // Gaining 6 / 30 = 0.2 per frame, the agent reaches 6 after 30 frames, so 40 more are enough.
    stepper_.StepFrames(40);
    EXPECT_NEAR(agent->velocity().magnitude(), 6, 1e-3f);
    agent->SetVelocity({});
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    stepper_.Step();
    // Zeroing the velocity didn't drop the path: the agent speeds up again from rest.
    EXPECT_NEAR(agent->velocity().magnitude(), 6 * kFrame, 1e-3f);
    // Stopped is stronger than a zeroed velocity, as it keeps the agent in place over the
    // following frames.
    agent->SetIsStopped(true);
    Vector3 at = agent->transform().position();
    stepper_.StepFrames(3);
    EXPECT_EQ(agent->transform().position(), at);
}

TEST_F(Agents, TakeUpANewMeshAndPlanAgainWhenAsked) {
    NavMeshAgent* planner = MakeAgent({-70, 0, -70});
    NavMeshAgent* forgetter = MakeAgent({70, 0, -70});
    // The two agents differ in this setting alone, which decides what becomes of their paths when
    // the mesh changes.
    forgetter->SetAutoRepath(false);
    ASSERT_TRUE(planner->SetDestination({-70, 0, 70}));
    ASSERT_TRUE(forgetter->SetDestination({70, 0, 70}));
    stepper_.StepFrames(5);
    auto next = Rectangles({{-100, -100, 100, 100}});
    Navigation::SetActive(next);
    EXPECT_FALSE(planner->isOnNavMesh());  // until the next movement takes the new mesh up
    stepper_.Step();
    EXPECT_TRUE(planner->isOnNavMesh());
    // The planner has a path to its old destination again, while the forgetter is on the new mesh
    // without one.
    EXPECT_TRUE(planner->hasPath());
    ExpectNear(planner->destination(), {-70, 0, 70}, 0.5f);
    EXPECT_TRUE(forgetter->isOnNavMesh());
    EXPECT_FALSE(forgetter->hasPath());
}

TEST(AgentCorners, WalkAroundTheBendAndNeverCutAcross) {
    Stepper stepper(FrameOptions());
    // A U: two arms joined at the bottom, with nothing between them.
    Navigation::SetActive(Rectangles({{0, 0, 4, 20}, {4, 0, 16, 4}, {16, 0, 20, 20}}));
    GameObject* go = GameObject::Create("Walker");
    go->transform().SetPosition({2, 0, 18});
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetSpeed(5);
    agent->SetAutoBraking(false);
    agent->SetAcceleration(1000);
    ASSERT_TRUE(agent->SetDestination({18, 0, 18}));
    // Start, the two inner corners near (4, 4) and (16, 4), and the end. The legs are about 14.1 +
    // 12 + 14.1 = 40.3 long, just over the 40 checked next.
    ASSERT_GE(agent->path().corners.size(), 4u);
    EXPECT_GT(agent->remainingDistance(), 40);
    for (int i = 0; i < 1000 && agent->remainingDistance() > 0; ++i) {
        stepper.Step();
        Vector3 p = go->transform().position();
        // The gap lies between x = 4 and x = 16 above z = 4; the extra 0.01 allows for rounding
        // when walking along its edge.
        bool inside = p.x <= 4.01f || p.x >= 15.99f || p.z <= 4.01f;
        EXPECT_TRUE(inside) << p.x << "," << p.z;
    }
    EXPECT_EQ(go->transform().position(), agent->destination());
    ExpectNear(agent->destination(), {18, 0, 18}, 0.6f);

    // Two islands: the path is partial and ends on the agent's own island.
    Navigation::SetActive(Rectangles({{0, 0, 10, 10}, {20, 0, 30, 10}}));
    stepper.Step();  // the agent takes up the new mesh
    ASSERT_TRUE(agent->Warp({5, 0, 5}));
    NavMeshPath path;
    // A partial path still counts as success, so a caller has to read the status to know whether
    // the target is reached.
    ASSERT_TRUE(agent->CalculatePath({25, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The first island ends at x = 10, short of the target at 25.
    EXPECT_LT(path.corners.back().x, 10.01f);
    // This test has no fixture to clear the global mesh, so it does so itself.
    Navigation::SetActive(nullptr);
}

}  // namespace
