/*
 * Tests delayed calls made through a component: they are queued under a name with a delay, run as
 * the stepper advances game time, and can be queried or cancelled by that name. An actor records
 * its calls in a list, so both the number and the order of calls can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::testing::Stepper;

class Actor : public Component {
public:
    std::vector<std::string> calls;
    void Die() { calls.push_back("Die"); }
    void Blood() { calls.push_back("Blood"); }
};

class InvokeTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, so the stepper exists before the
    // actor's object is created. Keep it first.
    Stepper stepper;
    Actor* actor = GameObject::Create("actor")->AddComponent<Actor>();
};

// The later call is queued first, so order by delay and order by queueing differ. The checks fall
// at 1.4, 1.6 and 5.1 s, around the delays of 1.5 and 5.
TEST_F(InvokeTest, NamedCallsRunAfterTheirDelayInOrder) {
    actor->Invoke("Die", &Actor::Die, 5.0f);
    actor->Invoke("Blood", &Actor::Blood, 1.5f);
    EXPECT_TRUE(actor->IsInvoking("Die"));
    stepper.StepSeconds(1.4);
    EXPECT_TRUE(actor->calls.empty());
    stepper.StepSeconds(0.2);
    EXPECT_EQ(actor->calls, (std::vector<std::string>{"Blood"}));
    stepper.StepSeconds(3.5);
    EXPECT_EQ(actor->calls, (std::vector<std::string>{"Blood", "Die"}));
    EXPECT_FALSE(actor->IsInvoking());
}

TEST_F(InvokeTest, CancelOneOrAll) {
    actor->Invoke("Die", &Actor::Die, 1.0f);
    actor->Invoke("Blood", &Actor::Blood, 1.0f);
    actor->CancelInvoke("Die");
    EXPECT_FALSE(actor->IsInvoking("Die"));
    EXPECT_TRUE(actor->IsInvoking("Blood"));
    stepper.StepSeconds(1.1);
    EXPECT_EQ(actor->calls, (std::vector<std::string>{"Blood"}));
    actor->Invoke("Die", &Actor::Die, 1.0f);
    actor->Invoke("Blood", &Actor::Blood, 1.0f);
    actor->CancelInvoke();
    stepper.StepSeconds(2);
    // Still the one "Blood" from before: cancelling without a name dropped both new calls.
    EXPECT_EQ(actor->calls.size(), 1u);
}

TEST_F(InvokeTest, CallsAreDroppedWithTheObjectAndPausedWithTime) {
    auto* other = GameObject::Create("other")->AddComponent<Actor>();
    bool ran = false;
    other->Invoke("Flag", 0.5f, [&] { ran = true; });
    Object::Destroy(&other->gameObject());
    // Delays count in scaled time. With the scale at 0 the 2 s of frames bring "Die" no nearer,
    // yet the other object's destruction still goes through.
    engine::Time::SetTimeScale(0);
    actor->Invoke("Die", &Actor::Die, 0.5f);
    stepper.StepSeconds(2);
    EXPECT_TRUE(actor->calls.empty());
    engine::Time::SetTimeScale(1);
    // The delay of 0.5 s starts to run down here, after the scale is back at 1.
    stepper.StepSeconds(0.6);
    EXPECT_EQ(actor->calls.size(), 1u);
    EXPECT_FALSE(ran);
}

}  // namespace
