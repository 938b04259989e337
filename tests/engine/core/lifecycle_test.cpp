/*
 * Checks in which order and in which frame the engine calls components and services. Recorders
 * append "id.callback" to a list that a global pointer leads to, and a test takes the list after
 * each action and compares it as a whole, so surplus calls fail as well as absent ones. The steps
 * are chosen for the fixed step: 1/30 s is long enough to run one, 1/120 s from a fresh start is
 * not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::testing::Stepper;

// Points to the running test's list, or is null outside the lifecycle fixture, in which case the
// recorders drop their notes.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
public:
    // Can be set only after AddComponent has returned. On an active object Awake and OnEnable have
    // by then been noted as "r"; on an inactive one they come later and carry the new id.
    std::string id = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* what) {
        if (g_events)
            g_events->push_back(id + "." + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    // Must run before the members are destroyed. The list goes before the stepper, being declared
    // after it, so callbacks made during the stepper's teardown would otherwise write to a dead
    // list.
    void TearDown() override { g_events = nullptr; }
    // Empties the list while returning it, so the next check sees only what happened since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Stepper stepper;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsStartThenFixedThenFrameCallbacks) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    stepper.Step(1.0 / 30.0);
    EXPECT_EQ(Take(), (Events{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    // A frame shorter than the fixed step runs no fixed step.
    stepper.Step(1.0 / 120.0);
    EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, EnableAndDisableFollowActiveAndEnabledFlags) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    stepper.Step();
    Take();
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
    stepper.Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(false);
    r->SetEnabled(true);  // the object is inactive: nothing yet
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.OnEnable"}));
    // Start runs once only.
    stepper.Step(0.0);
    // A frame of zero length still calls Update and LateUpdate. Start is absent because it ran in
    // the first frame, before the component was disabled.
    EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWakeWhenItIsActivated) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", &parent->transform());
    // The id is set while the parent is inactive, ahead of Awake, hence "c.Awake" below.
    child->AddComponent<Recorder>()->id = "c";
    stepper.Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    auto* child = GameObject::Create("child", &go->transform());
    child->AddComponent<Recorder>()->id = "c";
    Ref<GameObject> ref(go);
    Ref<GameObject> childRef(child);
    stepper.Step(1.0 / 120.0);
    Take();
    // Only marks the object. Children go with it, and the callbacks run parent first, with both
    // OnDisable calls before the first OnDestroy.
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(Take().empty());
    stepper.Step(1.0 / 120.0);
    // Pending destruction skips this frame's callbacks.
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // A reference to a destroyed object tests false and throws when dereferenced. The raw pointers
    // give no such warning and must not be used here.
    EXPECT_THROW((void)ref->name(), engine::MissingReferenceException);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 1.0f);
    stepper.StepSeconds(0.9);
    EXPECT_TRUE(ref);
    stepper.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    stepper.Step();
    Take();
    Object::Destroy(r);
    stepper.Step(1.0 / 120.0);
    EXPECT_FALSE(ref);
    // The object outlives its component, so it can still be asked.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, QuitCallsOnApplicationQuitAtTheEndOfTheFrame) {
    GameObject::Create("a")->AddComponent<Recorder>();
    stepper.Step(1.0 / 120.0);
    Take();
    engine::Application::Quit();
    EXPECT_TRUE(Take().empty());
    stepper.Step(1.0 / 120.0);
    // The frame in which quitting is carried out still runs in full, and the quit callback comes
    // last.
    EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate", "r.OnApplicationQuit"}));
    stepper.Step(1.0 / 120.0);  // no frames after quitting
    EXPECT_TRUE(Take().empty());
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndOthersStillRun) {
    engine::testing::LogCapture log;
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>();
    stepper.Step(1.0 / 120.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    auto e = Take();
    // Searches for the one call that matters instead of comparing the list, which also holds the
    // start-up callbacks.
    EXPECT_NE(std::find(e.begin(), e.end(), "r.Update"), e.end());
}

}  // namespace

namespace {

// Has a second Update beside the override, which makes the plain expression &Overloaded::Update
// ambiguous. The engine must still find the override and call it once per frame.
class Overloaded : public engine::Component {
public:
    int frames = 0;
    void Update() override { ++frames; }
    void Update(int by) { frames += by; }
};

class Plain : public engine::Component {};

TEST(CallbackMaskTest, OnlyOverriddenCallbacksAreCalled) {
    using engine::Component;
    // Checked at compile time. The mask covers just the per-frame callbacks: Recorder also
    // overrides Awake, Start and others, which do not show up in it.
    static_assert(Component::CallbacksOf<Plain>() == 0);
    static_assert(Component::CallbacksOf<Recorder>() ==
                  (Component::kUpdate | Component::kFixedUpdate | Component::kLateUpdate));
    engine::testing::Stepper stepper;
    auto* o = engine::GameObject::Create("o")->AddComponent<Overloaded>();
    stepper.StepFrames(2);
    EXPECT_EQ(o->frames, 2);
}

}  // namespace

namespace {

// Notes the stages of a service in the same list as the components, under "s.", so that one
// comparison shows how the two interleave.
class StageRecorder : public engine::Service {
public:
    void FixedStep() override { Note("FixedStep"); }
    void BeforeUpdate() override { Note("BeforeUpdate"); }
    void Poll() override { Note("Poll"); }
    void BeforeDraw() override { Note("BeforeDraw"); }

private:
    static void Note(const char* what) {
        if (g_events)
            g_events->push_back(std::string("s.") + what);
    }
};

TEST_F(LifecycleTest, ServicesJoinTheFrameAtTheirStages) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Asking for the service brings it into the runtime, so this has to come before the step. The
    // Take that follows drops the component's Awake and OnEnable.
    stepper.runtime().GetService<StageRecorder>();
    Take();
    stepper.Step(1.0 / 30.0);
    // Fixes the places services may rely on: FixedStep after the components' FixedUpdate, Poll
    // between Update and LateUpdate, and BeforeDraw once all components are done.
    EXPECT_EQ(Take(), (Events{"r.Start", "r.FixedUpdate", "s.FixedStep", "s.BeforeUpdate",
                              "r.Update", "s.Poll", "r.LateUpdate", "s.BeforeDraw"}));
}

}  // namespace
