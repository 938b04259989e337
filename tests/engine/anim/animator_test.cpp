/*
 * Drives an animator through a controller read from a JSON file and checks its states, parameters,
 * transitions and animation events. The fixture puts two event receivers and the animator on one
 * object; tests set parameters, advance the clock by chosen steps and then read the state name or
 * the calls the receivers recorded. Most timings rest on one rule: the step that makes a
 * transition leaves the new state at time 0, and the following step is the first to advance it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/platform/file_system.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::AnimationEvent;
using engine::AnimationEventReceiver;
using engine::AnimationOperations;
using engine::Animator;
using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::RuntimeAnimatorController;
using engine::testing::LogCapture;
using engine::testing::Stepper;

constexpr const char* kIdle = "BOWanimIdleWithWeapon";

// The file is read once and its text kept, while each call parses a new controller, so no test
// shares one with another.
std::shared_ptr<RuntimeAnimatorController> Fighter() {
    static const std::string text =
        engine::File::ReadAllText(std::string(ZOR_SOURCE_DIR) + "/tests/engine/anim/fighter.json");
    return RuntimeAnimatorController::FromJson(text);
}

// Records the animation events it takes, with the animator's state at that moment.
class Archer : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    // Runs inside the animator's event call, which lets a test change the animator or destroy the
    // object in the middle of a step.
    std::function<void()> onArrow;

    bool OnAnimationEvent(const AnimationEvent& e) override {
        // Maps event names to member functions. It is built on the first call and shared by all
        // instances, which works because the receiver is passed in at the call. The result goes
        // back to the caller, so a name outside the table can be left to another component.
        static const AnimationOperations<Archer> ops{
            {"SpawnArrowAttack", &Archer::SpawnArrowAttack},
            {"PlayAnimation", &Archer::PlayAnimation},
        };
        return ops.Call(*this, e);
    }
    // Records the call before running the hook, so the entry is there whatever the hook does to
    // the animator or the object.
    void SpawnArrowAttack() {
        calls.push_back("arrow");
        if (onArrow)
            onArrow();
    }
    void PlayAnimation(const std::string& sound) { calls.push_back("sound " + sound); }
};

// Takes the events another component leaves alone.
class Feet : public Component, public AnimationEventReceiver {
public:
    int steps = 0;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        static const AnimationOperations<Feet> ops{{"Footstep", &Feet::Footstep}};
        return ops.Call(*this, e);
    }
    void Footstep() { ++steps; }
};

// Builds the object anew for each test, with both receivers added before the animator. The raw
// pointers are valid only while the object lives; a test that destroys it must not use them after
// the frame that carries this out.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        object = GameObject::Create("archer");
        archer = object->AddComponent<Archer>();
        feet = object->AddComponent<Feet>();
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Fighter());
    }
    std::string State(int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).name;
    }

    Stepper stepper;
    GameObject* object;
    Archer* archer;
    Feet* feet;
    Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStatesWithDefaultParametersAndWeights) {
    EXPECT_TRUE(animator->HasController());
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(State(0), kIdle);
    EXPECT_EQ(State(1), "Wave");
    EXPECT_EQ(animator->GetLayerName(1), "Upper");
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    // Weights are clamped, so 3 reads back as 1.
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator->GetFloat("MovementSpeed"), 1.0f);
    EXPECT_FALSE(animator->GetBool("BOWrunningWithWeapon"));
    EXPECT_EQ(animator->GetInteger("Combo"), 0);

    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName(kIdle));
    // A state answers to its bare name and to "layer.state", but not to the layer's name alone.
    EXPECT_TRUE(info.IsName(std::string("Base Layer.") + kIdle));
    EXPECT_FALSE(info.IsName("Base Layer"));
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name, "bow_idle");
    EXPECT_EQ(clips[0].clip->length, 2.0f);

    // Taking the controller away must leave the queries usable: they return an empty name and no
    // clips.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_FALSE(animator->HasController());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).name.empty());
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
}

TEST_F(AnimatorTest, ParametersAreSetAndReadBack) {
    animator->SetBool("BOWrunningWithWeapon", true);
    animator->SetFloat("AttackSpeed", 1.5f);
    animator->SetInteger("Combo", 7);
    EXPECT_TRUE(animator->GetBool("BOWrunningWithWeapon"));
    EXPECT_EQ(animator->GetFloat("AttackSpeed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Combo"), 7);
}

TEST_F(AnimatorTest, TriggerPlaysTheAttackOnceAndExitTimeLeadsBackToIdle) {
    animator->SetTrigger("BOWattackWithWeapon1");
    // This step takes the transition and uses up the trigger. The attack then stands at 0 and
    // reaches 0.9 after the three steps below, still short of its end.
    stepper.Step(0.1);
    EXPECT_EQ(State(), "BOWattack1");
    // The trigger was used up: the attack does not restart on the way back.
    for (int i = 0; i < 3; ++i) {
        stepper.Step(0.3);
        EXPECT_EQ(State(), "BOWattack1");
    }
    stepper.Step(0.15);  // normalized time passes 1
    EXPECT_EQ(State(), kIdle);
    // Long enough for a leftover trigger to show itself by starting another attack.
    stepper.StepSeconds(3);
    EXPECT_EQ(State(), kIdle);
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    animator->SetTrigger("BOWattackWithWeapon1");
    animator->ResetTrigger("BOWattackWithWeapon1");
    stepper.Step(0.1);
    EXPECT_EQ(State(), kIdle);
}

TEST_F(AnimatorTest, BoolsMoveBetweenStatesWhileTheyHold) {
    animator->SetBool("BOWrunningWithWeapon", true);
    stepper.Step(0.1);
    EXPECT_EQ(State(), "BOWrun");
    stepper.StepSeconds(2);
    EXPECT_EQ(State(), "BOWrun");
    animator->SetBool("BOWrunningWithWeapon", false);
    stepper.Step(0.1);
    EXPECT_EQ(State(), kIdle);
}

// An exit time below 1 on a looping state comes round again in each loop, here at 0.5, 1.5 and so
// on. Passing it while the condition is false uses up that loop's chance, so a condition that
// turns true at 0.6 has to wait until 1.5.
TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopIsCheckedOncePerLoop) {
    animator->SetBool("BOWrunningWithWeapon", true);
    stepper.Step(0.1);
    ASSERT_EQ(State(), "BOWrun");
    stepper.Step(0.3);  // 0.3 s of a 0.5 s loop: past the exit time of 0.5
    // The state stands at 0.3 / 0.5 = 0.6, so 0.5 is already behind it when the condition becomes
    // true.
    animator->SetInteger("Combo", 3);
    stepper.Step(0.1);  // 0.8 of the loop: the exit time was passed before the condition held
    EXPECT_EQ(State(), "BOWrun");
    stepper.Step(0.1);  // 1.0
    EXPECT_EQ(State(), "BOWrun");
    stepper.Step(0.2);  // 1.4: the next loop's exit time, 1.5, not reached
    EXPECT_EQ(State(), "BOWrun");
    stepper.Step(0.1);  // 1.6
    EXPECT_EQ(State(), "Tired");
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAndDoesNotRestartItself) {
    animator->SetTrigger("BOWattackWithWeapon1");
    stepper.Step(0.1);
    animator->SetTrigger("died");
    stepper.Step(0.1);
    EXPECT_EQ(State(), "Dead");
    stepper.Step(0.3);
    // The trigger is set while its target state is already playing. A restart would put the time
    // back to 0.
    animator->SetTrigger("died");
    stepper.Step(0.1);
    EXPECT_EQ(State(), "Dead");
    // Only the 0.3 and 0.1 steps after entering count, 0.4 s of a 1.5 s clip or about 0.267. The
    // entering step adds nothing.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f / 1.5f, 1e-4);
}

TEST_F(AnimatorTest, EventsCallNamedOperationsAtTheirClipTimes) {
    animator->SetTrigger("BOWattackWithWeapon1");
    stepper.Step(0.1);  // enters the attack
    stepper.Step(0.3);
    EXPECT_TRUE(archer->calls.empty());
    stepper.Step(0.15);  // 0.45: past the arrow at 0.4
    EXPECT_EQ(archer->calls, (std::vector<std::string>{"arrow"}));
    stepper.Step(0.3);
    // An event is called when a step passes its time, so going on from 0.45 to 0.75 must not call
    // the arrow again.
    EXPECT_EQ(archer->calls.size(), 1u);
    stepper.Step(0.3);  // past the sound at 0.8 and the end
    EXPECT_EQ(archer->calls, (std::vector<std::string>{"arrow", "sound bowstring"}));
    stepper.StepSeconds(3);
    EXPECT_EQ(archer->calls.size(), 2u);
}

// An event at time 0 has no earlier moment from which a step could pass it, so the first step in
// the state must include its own start. Later steps must not, or the sound would be repeated.
TEST_F(AnimatorTest, AnEventAtTheStartOfAClipIsCalledOnceOnEntering) {
    animator->SetTrigger("died");
    stepper.Step(0.1);
    ASSERT_EQ(State(), "Dead");
    EXPECT_TRUE(archer->calls.empty());
    stepper.Step(0.1);  // the first step in the state starts at its time 0
    EXPECT_EQ(archer->calls, (std::vector<std::string>{"sound die"}));
    stepper.StepSeconds(3);
    EXPECT_EQ(archer->calls.size(), 1u);
}

// The parameter multiplies the step before it is added to the state's time: at speed 2 a step of
// 0.19 s moves the one-second clip by 0.38, just short of the arrow at 0.4, and 0.02 s more brings
// it to 0.42.
TEST_F(AnimatorTest, SpeedParameterScalesEventTimes) {
    animator->SetFloat("AttackSpeed", 2);
    animator->SetTrigger("BOWattackWithWeapon1");
    stepper.Step(0.1);
    stepper.Step(0.19);  // 0.38 of the clip
    EXPECT_TRUE(archer->calls.empty());
    stepper.Step(0.02);  // 0.42
    EXPECT_EQ(archer->calls.size(), 1u);
    stepper.Step(0.3);  // 1.02: both events and back to idle
    EXPECT_EQ(archer->calls.size(), 2u);
    EXPECT_EQ(State(), kIdle);
}

TEST_F(AnimatorTest, LoopingClipsCallTheirEventsOnEveryLoop) {
    animator->SetBool("BOWrunningWithWeapon", true);
    stepper.Step(0.1);
    for (int i = 0; i < 20; ++i)
        stepper.Step(0.1);  // 2 s of a 0.5 s loop with a step at 0.25
    // The step event falls at 0.25, 0.75, 1.25 and 1.75 s, which makes four calls in 2 s.
    EXPECT_EQ(feet->steps, 4);
    animator->SetFloat("MovementSpeed", 2);
    for (int i = 0; i < 10; ++i)
        stepper.Step(0.1);  // 1 s at double speed
    // At double speed 1 s covers another 2 s of the clip, adding four calls to the first four.
    EXPECT_EQ(feet->steps, 8);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedOncePerName) {
    LogCapture log;
    Object::Destroy(feet);
    // Destruction waits for the end of a frame. This frame of zero length removes the receiver
    // without moving the animation on.
    stepper.Step(0);
    animator->SetBool("BOWrunningWithWeapon", true);
    stepper.Step(0.1);
    stepper.StepSeconds(2);
    // Several loops pass the event in these 2 s, yet one message has to do for all of them.
    EXPECT_EQ(log.Count("\"Footstep\""), 1u);
}

// Warnings are kept to one per parameter name, so a mistake repeated in each frame does not flood
// the log. A setter of the wrong type must also leave the value alone: Combo stays 0 after two
// SetFloat calls.
TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOncePerName) {
    LogCapture log;
    animator->SetBool("Flying", true);
    animator->SetBool("Flying", false);
    EXPECT_FALSE(animator->GetBool("Flying"));
    animator->SetTrigger("Swimming");
    animator->SetFloat("Combo", 2);  // an Int
    animator->SetFloat("Combo", 3);
    EXPECT_EQ(animator->GetInteger("Combo"), 0);
    EXPECT_EQ(log.Count("\"Flying\""), 1u);
    EXPECT_EQ(log.Count("\"Swimming\""), 1u);
    EXPECT_EQ(log.Count("\"Combo\" is not a Float"), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not exist"));
}

TEST_F(AnimatorTest, WithoutControllerParametersDoNothingQuietly) {
    animator->SetRuntimeAnimatorController(nullptr);
    // Capture starts after the controller is removed, so it covers just the calls made without
    // one.
    LogCapture log;
    animator->SetTrigger("BOWattackWithWeapon1");
    EXPECT_FALSE(animator->GetBool("BOWrunningWithWeapon"));
    stepper.Step(0.1);
    EXPECT_TRUE(log.lines().empty());
}

// The trigger set while the animator is disabled stays pending through the disabled and the
// inactive frame, and is used in the first step where both flags are on again.
TEST_F(AnimatorTest, ADisabledAnimatorOrInactiveObjectStandsStill) {
    animator->SetEnabled(false);
    animator->SetTrigger("BOWattackWithWeapon1");
    stepper.Step(0.1);
    EXPECT_EQ(State(), kIdle);
    animator->SetEnabled(true);
    object->SetActive(false);
    stepper.Step(0.1);
    EXPECT_EQ(State(), kIdle);
    object->SetActive(true);
    stepper.Step(0.1);
    EXPECT_EQ(State(), "BOWattack1");
}

// Covers a receiver that pulls the ground from under the step calling it. After a replacement the
// remaining events of the old clip are still called, but the state is the new controller's
// default. After a destruction the remaining events are dropped, so the sound does not follow the
// arrow.
TEST_F(AnimatorTest, AReceiverMayReplaceTheControllerOrDestroyTheObject) {
    // One long step passes both events of the attack.
    archer->onArrow = [this] { animator->SetRuntimeAnimatorController(Fighter()); };
    animator->SetTrigger("BOWattackWithWeapon1");
    // Steps the animator directly instead of running a frame, so no end of frame comes between the
    // calls and the destroyed object still exists when its calls are checked.
    animator->Step(0.1);
    // From 0 to 1.0 in one go: the arrow at 0.4, the sound at 0.8 and the clip's end all fall into
    // this step.
    animator->Step(1.0);
    EXPECT_EQ(archer->calls, (std::vector<std::string>{"arrow", "sound bowstring"}));
    EXPECT_EQ(State(), kIdle);

    archer->calls.clear();
    archer->onArrow = [this] { Object::Destroy(object); };
    animator->SetTrigger("BOWattackWithWeapon1");
    animator->Step(0.1);
    animator->Step(1.0);
    EXPECT_EQ(archer->calls, (std::vector<std::string>{"arrow"}));
    // Lets the pending destruction take place. The fixture's pointers to the object and its
    // components are dangling from here on.
    stepper.StepFrames(2);
}

TEST_F(AnimatorTest, TheWatcherSeesIdleLeftAndReentered) {
    // As an action's completion waits: while in idle, then while not in idle.
    animator->SetTrigger("BOWattackWithWeapon1");
    // Idle also holds at the start, so checking for idle alone would finish at once. Phase 1 means
    // idle was left, phase 2 that it was entered again.
    int phase = 0;
    int framesToEnd = 0;
    bool done = stepper.StepUntil([&] {
        bool idle = animator->GetCurrentAnimatorStateInfo(0).IsName(kIdle);
        if (phase == 0 && !idle)
            phase = 1;
        else if (phase == 1 && idle)
            phase = 2;
        ++framesToEnd;
        return phase == 2;
    });
    EXPECT_TRUE(done);
    // One frame to leave idle and sixty for the attack make 61; the margin of 2 takes up rounding
    // at either end.
    EXPECT_NEAR(framesToEnd, 61, 2);  // a one-second attack at 60 frames per second
}

}  // namespace
