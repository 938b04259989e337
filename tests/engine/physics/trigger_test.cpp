/*
 * Follows trigger callbacks frame by frame as a moving ball passes through a box-shaped trigger.
 * Both objects carry a recorder that appends to one shared log, and the tests step the simulation
 * once, take the log and compare it with what that step should have caused. Because the log is
 * shared, the comparison covers the order of callbacks across the two objects as well as their
 * content. A last test leaves triggers aside and checks how velocity moves bodies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/trigger_listener.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using engine::testing::Stepper;

// Records "<own object>:<event>:<other object>".
class Recorder : public engine::Component, public engine::TriggerListener {
public:
    // The log is borrowed, not owned, and must outlive any step that can still call this listener.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerStay(Collider& other) override { Add("stay", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }

private:
    void Add(const char* what, Collider& other) {
        log_->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
    std::vector<std::string>* log_;
};

constexpr double kStep = 1.0 / 30.0;  // one fixed step per frame

class Triggers : public ::testing::Test {
protected:
    // The gate covers x -1 to 1 and the ball's radius is 0.5, so the two overlap while the ball's
    // centre is less than 1.5 from the origin.
    void SetUp() override {
        gate_ = GameObject::Create("Gate");
        auto* box = gate_->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        gate_->AddComponent<Recorder>(&log_);

        // A ball of radius 0.5 at x = -3 moving right 30 units per second: 1 unit per step.
        ball_ = GameObject::Create("Ball");
        ball_->transform().SetPosition({-3, 0, 0});
        ball_->AddComponent<SphereCollider>()->SetRadius(0.5f);
        body_ = ball_->AddComponent<Rigidbody>();
        body_->SetVelocity({30, 0, 0});
        ball_->AddComponent<Recorder>(&log_);
    }

    // Runs exactly one frame and empties the log, so callbacks from earlier steps cannot leak into
    // the next comparison.
    std::vector<std::string> StepAndTake() {
        stepper_.Step(kStep);
        auto out = log_;
        log_.clear();
        return out;
    }

    Stepper stepper_;
    std::vector<std::string> log_;
    GameObject* gate_ = nullptr;
    GameObject* ball_ = nullptr;
    Rigidbody* body_ = nullptr;
};

TEST_F(Triggers, EnterStayAndExitFollowTheFixedSteps) {
    using V = std::vector<std::string>;
    const V enter{"Gate:enter:Ball", "Ball:enter:Gate"};
    const V stay{"Gate:stay:Ball", "Ball:stay:Gate"};
    const V exit{"Gate:exit:Ball", "Ball:exit:Gate"};
    // Ball centre after each step: -2 (apart), -1 (overlapping), 0, 1, 2 (apart again), 3, 4.
    std::vector<V> expected{{}, enter, stay, stay, exit, {}, {}};
    // Step i leaves the centre at x = i - 2. At i = 1 it is at -1, within 1.5, which gives the
    // enter; at i = 4 it is at 2, which gives the exit.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(StepAndTake(), expected[i]) << "step " << i;
    }
    engine::testing::ExpectNear(ball_->transform().position(), {4, 0, 0});
}

TEST_F(Triggers, DisablingAColliderInsideEndsThePair) {
    // A resting ball keeps the overlap constant, so the callbacks below come from the changes made
    // to colliders and objects, not from motion.
    body_->SetVelocity({});
    ball_->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake().size(), 2u);  // enter, both sides
    ball_->GetComponent<SphereCollider>()->SetEnabled(false);
    // Both sides hear the exit, including the one whose own collider was just disabled.
    EXPECT_EQ(StepAndTake(), (std::vector<std::string>{"Gate:exit:Ball", "Ball:exit:Gate"}));
    EXPECT_TRUE(StepAndTake().empty());
    // Only enabled listeners hear of it.
    ball_->GetComponent<Recorder>()->SetEnabled(false);
    ball_->GetComponent<SphereCollider>()->SetEnabled(true);
    // The earlier pair had ended, so enabling the collider again starts a new one with an enter
    // rather than a stay.
    EXPECT_EQ(StepAndTake(), (std::vector<std::string>{"Gate:enter:Ball"}));
    // A destroyed collider (gone at the end of this frame) gets no callback and leaves no
    // dangling pair.
    engine::Object::Destroy(ball_);
    // Destruction waits for the end of the frame, so this step still finds the overlap and reports
    // a stay. Afterwards the pair disappears without an exit, even for the gate.
    EXPECT_EQ(StepAndTake(), (std::vector<std::string>{"Gate:stay:Ball"}));
    EXPECT_TRUE(StepAndTake().empty());
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(Triggers, SolidCollidersMakeNoPairs) {
    // With this flag off neither collider is a trigger, and full overlap alone produces no
    // callback.
    gate_->GetComponent<BoxCollider>()->SetIsTrigger(false);
    body_->SetVelocity({});
    ball_->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(StepAndTake().empty());
}

TEST(Rigidbody, VelocityMovesTheBodyEachFixedStep) {
    Stepper stepper;
    auto* go = GameObject::Create("Arrow");
    go->transform().SetPosition({1, 2, 3});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetVelocity({3, 0, -6});
    auto* still = GameObject::Create("Still")->AddComponent<Rigidbody>();
    still->SetIsKinematic(true);
    still->SetVelocity({5, 5, 5});
    for (int i = 0; i < 30; ++i)
        stepper.Step(kStep);  // one second of fixed steps
    // Thirty steps of 1/30 s add up to one second: x goes from 1 to 4 and z from 3 to -3. The
    // tolerance leaves room for rounding accumulated over the steps.
    engine::testing::ExpectNear(rb->position(), {4, 2, -3}, 1e-3f);
    engine::testing::ExpectNear(still->position(), {0, 0, 0});
    // A kinematic body keeps the velocity it was given but is not moved by it.
    EXPECT_EQ(still->velocity(), (Vector3{5, 5, 5}));
    rb->SetVelocity({});
    stepper.Step(kStep);
    engine::testing::ExpectNear(rb->position(), {4, 2, -3}, 1e-3f);
}

}  // namespace
