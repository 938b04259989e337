/*
 * Checks when tasks, which are coroutines started on a component, run, wait, fail and end. Each
 * test starts them on a host and advances a stepper by hand, then reads what they left in a probe
 * or in plain flags. Tasks write through references and pointers, so those targets must outlive
 * them. Waits are tested a little before and a little after their due time, since a task resumes
 * only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Task;
using engine::testing::Stepper;

class Host : public Component {};

// Written by the tasks through a reference, and read by the test between steps.
struct Probe {
    std::vector<std::string> marks;
    bool done = false;
};

Task WaitGame(Probe& p, double s) {
    co_await engine::WaitForSeconds(s);
    p.done = true;
}
Task WaitReal(Probe& p, double s) {
    co_await engine::WaitForSecondsRealtime(s);
    p.done = true;
}

class TaskTest : public ::testing::Test {
protected:
    Stepper stepper;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    // Frames of 0.1 s until the probe is done; returns the game time it took.
    double TimeUntilDone(Probe& p) {
        double start = stepper.clock().Now();
        // The cap of 1000 frames keeps a wait that never ends from hanging the test.
        for (int i = 0; i < 1000 && !p.done; ++i)
            stepper.Step(0.1);
        return stepper.clock().Now() - start;
    }
};

// A game-time wait lasts seconds / timeScale: 1.0 at scale 0.5 takes 2.0. A real-time wait ignores
// the scale, so it ends even at scale 0.
struct WaitCase {
    const char* name;
    bool realTime;
    float timeScale;
    double seconds;
    double expectedReal;
};

TEST_F(TaskTest, TimedWaitsFollowGameOrRealTime) {
    const WaitCase cases[] = {
        {"game time", false, 1.0f, 1.0, 1.0},
        {"game time at half speed", false, 0.5f, 1.0, 2.0},
        {"real time at half speed", true, 0.5f, 1.0, 1.0},
        {"real time while paused", true, 0.0f, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        Probe p;
        host->StartTask(c.realTime ? WaitReal(p, c.seconds) : WaitGame(p, c.seconds));
        EXPECT_NEAR(TimeUntilDone(p), c.expectedReal, 1e-6);
    }
}

TEST_F(TaskTest, APauseDelaysGameTimeWaits) {
    Probe p;
    host->StartTask(WaitGame(p, 1.0));
    // Half of the wait is used up here. The 5 s at scale 0 add nothing, 0.45 brings it to 0.95,
    // and the last 0.1 takes it past 1.0.
    stepper.StepSeconds(0.5);
    engine::Time::SetTimeScale(0);
    stepper.StepSeconds(5);
    EXPECT_FALSE(p.done);
    engine::Time::SetTimeScale(1);
    stepper.StepSeconds(0.45);
    EXPECT_FALSE(p.done);
    stepper.StepSeconds(0.1);
    EXPECT_TRUE(p.done);
}

Task Steps(Probe& p) {
    p.marks.push_back("begin");
    co_await engine::NextFrame();
    p.marks.push_back("frame");
    co_await engine::WaitUntil([&p] { return p.done; });
    p.marks.push_back("until");
}

TEST_F(TaskTest, RunsAtOnceThenOncePerFrame) {
    Probe p;
    auto handle = host->StartTask(Steps(p));
    // The body runs up to its first wait inside StartTask, before any frame.
    EXPECT_EQ(p.marks, (std::vector<std::string>{"begin"}));
    stepper.Step();
    EXPECT_EQ(p.marks.back(), "frame");
    // The condition is still false, so these frames add no mark.
    stepper.StepFrames(3);
    EXPECT_EQ(p.marks.size(), 2u);
    EXPECT_TRUE(handle.isRunning());
    p.done = true;
    stepper.Step();
    EXPECT_EQ(p.marks.back(), "until");
    EXPECT_FALSE(handle.isRunning());
}

// Awaited by Outer below; its first part runs at once, as part of starting Outer.
Task Inner(Probe& p) {
    p.marks.push_back("inner");
    co_await engine::NextFrame();
    p.marks.push_back("inner done");
}
Task Outer(Probe& p) {
    co_await Inner(p);
    p.marks.push_back("outer");
}

TEST_F(TaskTest, AwaitingATaskResumesInTheFrameItEnds) {
    Probe p;
    host->StartTask(Outer(p));
    EXPECT_EQ(p.marks, (std::vector<std::string>{"inner"}));
    // One step finishes both: Outer goes on in the frame in which Inner ends, not one frame later.
    stepper.Step();
    EXPECT_EQ(p.marks, (std::vector<std::string>{"inner", "inner done", "outer"}));
}

// Sets the flag when it is destroyed, which makes the release of a coroutine's locals visible from
// outside.
struct Witness {
    bool* destroyed;
    ~Witness() { *destroyed = true; }
};

// Never returns by itself, so the flag can only be set when the coroutine is torn down from
// outside. The tick is counted before the wait, so starting counts as one.
Task Forever(bool* destroyed, int* ticks) {
    Witness w{destroyed};
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(TaskTest, TasksEndWithTheirComponentAndWhenStopped) {
    bool destroyed1 = false, destroyed2 = false, destroyed3 = false;
    int t1 = 0, t2 = 0, t3 = 0;
    auto h1 = host->StartTask(Forever(&destroyed1, &t1));
    host->StartTask(Forever(&destroyed2, &t2));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartTask(Forever(&destroyed3, &t3));
    stepper.StepFrames(2);
    // One tick at the start and one for each of the two frames.
    EXPECT_EQ(t1, 3);
    host->StopTask(h1);
    EXPECT_TRUE(destroyed1);  // its locals are released at once
    EXPECT_FALSE(h1.isRunning());
    host->StopAllTasks();
    EXPECT_TRUE(destroyed2);
    // Other has its own tasks, so stopping the host's left this one running; it ends when its
    // component does.
    Object::Destroy(&other->gameObject());
    stepper.Step();
    EXPECT_TRUE(destroyed3);
    EXPECT_EQ(t3, 4);  // it ran in the frame before the end-of-frame destruction
}

TEST_F(TaskTest, DeactivationStopsTasksAndInactiveObjectsStartNone) {
    bool destroyed = false;
    int ticks = 0;
    host->StartTask(Forever(&destroyed, &ticks));
    host->gameObject().SetActive(false);
    // No step is needed: deactivation tears the task down at once.
    EXPECT_TRUE(destroyed);
    engine::testing::LogCapture log;
    bool again = false;
    // On an inactive object the call gives back a handle that isn't running and logs a warning.
    EXPECT_FALSE(host->StartTask(Forever(&again, &ticks)).isRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));
}

Task Fails(Probe& p) {
    co_await engine::NextFrame();
    throw std::runtime_error("task broke");
    p.done = true;
}

TEST_F(TaskTest, AFailingTaskIsLoggedAndEnds) {
    engine::testing::LogCapture log;
    Probe p, q;
    auto h = host->StartTask(Fails(p));
    // A second task on the same host, due in the same frame, shows that the failure of one does
    // not keep the other from running.
    host->StartTask(WaitGame(q, 0.05));
    stepper.Step(0.1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "task broke"));
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(q.done);
}

TEST_F(TaskTest, WaitForTaskWaitsForARunningTask) {
    Probe p, q;
    auto first = host->StartTask(WaitGame(p, 1.0));
    // The handle and probe are parameters, not captures. A coroutine copies its parameters into
    // its own frame, but captures stay in the lambda object, a temporary that is gone after this
    // statement, while the task still runs.
    host->StartTask([](engine::TaskHandle h, Probe& q) -> Task {
        co_await engine::WaitForTask(h);
        q.done = true;
    }(first, q));
    // At 0.9 s the first task is still waiting; by 1.1 s both have ended.
    stepper.StepSeconds(0.9);
    EXPECT_FALSE(q.done);
    stepper.StepSeconds(0.2);
    EXPECT_TRUE(p.done);
    EXPECT_TRUE(q.done);
}

}  // namespace
