/*
 * Checks how a body is placed above colliders, in a scene rebuilt for each case from a tagged
 * floor and an untagged rock. A body starts tilted and slightly above one of them, and a single
 * step shows whether it snaps down, settles gradually or keeps its height.
 */
#include "world/actors/ground_checker.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/testing/stepper.h"

namespace {

engine::testing::Stepper::Options Frames() {
    engine::testing::Stepper::Options o;
    o.frameSeconds = 1.0 / 30.0;
    return o;
}

class Ground : public ::testing::Test {
protected:
    Ground() {
        auto* floor = engine::GameObject::Create("floor");
        floor->SetTag("Ground");
        // Centre 1 and height 2 put the top face at y = 2, the height a resting body must reach.
        floor->transform().SetPosition({0, 1, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({100, 2, 100});
        auto* rock = engine::GameObject::Create("rock");
        rock->transform().SetPosition({30, 4, 0});
        // The top is at 4 + 8 / 2 = 8, just below the body dropped at 8.2.
        rock->AddComponent<engine::BoxCollider>()->SetSize({4, 8, 4});
    }

    world::GroundChecker* Body(engine::Vector3 at, engine::Vector3 velocity) {
        auto* o = engine::GameObject::Create("body");
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles({25, 40, 0});
        o->AddComponent<engine::Rigidbody>()->SetVelocity(velocity);
        auto* checker = o->AddComponent<world::GroundChecker>();
        // With all layer bits set, the mask cannot be what rules out the rock.
        checker->groundLayer.value = ~0;
        return checker;
    }

    engine::testing::Stepper stepper{Frames()};
};

TEST_F(Ground, ABodyAtRestStandsOnTheGroundUpright) {
    auto* body = Body({0, 2.3f, 0}, {});
    stepper.Step();
    EXPECT_NEAR(body->transform().position().y, 2, 1e-3f);
    // The pitch of 25 is removed while the heading of 40 is kept.
    EXPECT_NEAR(body->transform().localEulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(body->transform().localEulerAngles().y, 40, 1e-3f);
}

TEST_F(Ground, AMovingBodySettlesTowardTheGroundAndOnlyGroundCounts) {
    // A speed of 0.001 already counts as moving, so one step covers only part of the 0.3 down.
    auto* moving = Body({0, 2.3f, 0}, {0, 0, 0.001f});
    stepper.Step();
    const float y = moving->transform().position().y;
    EXPECT_GT(y, 2.0f);
    EXPECT_LT(y, 2.3f);
    // Over a collider that is not ground the body keeps its height.
    auto* onRock = Body({30, 8.2f, 0}, {});
    stepper.Step();
    EXPECT_NEAR(onRock->transform().position().y, 8.2f, 1e-3f);
}

}  // namespace
