/*
 * Checks the queue through which other threads hand work to the main thread: ExecuteOnMainThread
 * takes either one action or a batch of calls, and UpdateMain runs what has been queued. The tests
 * pin queue order across both kinds, the delay of work queued during a run, and that one failure
 * does not stop the rest. The queue is static, so every test begins by draining it. Workers are
 * mostly joined before UpdateMain, which makes the expected order exact; the last test lets both
 * sides overlap and only counts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "net/thread_manager.h"

namespace net {
namespace {

class ThreadManagerTest : public ::testing::Test {
protected:
    // Whatever an earlier test left behind runs here, before this test starts to count.
    void SetUp() override { ThreadManager::UpdateMain(); }  // the queue is shared by the whole run
    engine::testing::Stepper stepper;
};

TEST_F(ThreadManagerTest, ActionsFromAWorkerRunInOrderInTheNextRun) {
    std::vector<int> ran;
    std::thread worker([&] {
        // i is captured by value because the loop is over by the time the action runs; ran lives
        // in the test and outlasts the run.
        for (int i = 0; i < 3; ++i)
            ThreadManager::ExecuteOnMainThread([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ThreadManagerTest, AnActionQueuedWhileRunningWaitsForTheNextRun) {
    std::vector<int> ran;
    ThreadManager::ExecuteOnMainThread([&] {
        ran.push_back(1);
        // Queued in the middle of a run, so it must not join that run; otherwise an action that
        // queues itself again would keep UpdateMain from returning.
        ThreadManager::ExecuteOnMainThread([&] { ran.push_back(2); });
    });
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran, std::vector<int>{1});
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(ThreadManagerTest, ANestedRunDoesNothingAndTheRunGoesOn) {
    // Under AddressSanitizer a nested run that cleared the list in use is a use-after-free.
    std::vector<int> ran;
    ThreadManager::ExecuteOnMainThread([&] {
        ran.push_back(1);
        ThreadManager::ExecuteOnMainThread([&] { ran.push_back(3); });
        // This nested call must return without running the actions that hold 3 and 4. The outer
        // run then goes on with 2 and 4, while 3, queued during the run, waits for the next one.
        ThreadManager::UpdateMain();
        ran.push_back(2);
    });
    ThreadManager::ExecuteOnMainThread([&] { ran.push_back(4); });
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(ThreadManagerTest, MissingActionIsLoggedAndNotQueued) {
    engine::testing::LogCapture log;
    ThreadManager::ExecuteOnMainThread(nullptr);
    // Checked before UpdateMain, so the refusal is known to happen when queuing and not when
    // running.
    EXPECT_EQ(log.Count("No action to execute on main thread!"), 1u);
    EXPECT_NO_THROW(ThreadManager::UpdateMain());
}

TEST_F(ThreadManagerTest, AFailingActionDoesNotStopTheOthers) {
    engine::testing::LogCapture log;
    std::vector<int> ran;
    // The failing action comes first, so both later ones show that the run continues past it.
    ThreadManager::ExecuteOnMainThread([] { throw std::runtime_error("handler broke"); });
    ThreadManager::ExecuteOnMainThread([&] { ran.push_back(2); });
    ThreadManager::ExecuteOnMainThread([&] { ran.push_back(3); });
    EXPECT_NO_THROW(ThreadManager::UpdateMain());
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "handler broke"));
}

// A Call holds a plain function, which cannot capture a local vector, so results are collected in
// this static one. It outlives each test, and those that use it clear it first.
std::vector<int>& CallsRan() {
    static std::vector<int> ran;
    return ran;
}

// The void pointer carries no type: a call with this function must hold an int, and never an empty
// argument.
void RecordCall(std::shared_ptr<void>& argument) {
    CallsRan().push_back(*static_cast<int*>(argument.get()));
}

TEST_F(ThreadManagerTest, ABatchOfCallsRunsInOrderAmongTheActions) {
    CallsRan().clear();
    std::vector<ThreadManager::Call> batch;
    batch.push_back({&RecordCall, std::make_shared<int>(2)});
    batch.push_back({nullptr, std::make_shared<int>(99)});  // no function: never run
    batch.push_back({&RecordCall, std::make_shared<int>(3)});
    ThreadManager::ExecuteOnMainThread([] { CallsRan().push_back(1); });
    // The batch is passed by reference and comes back empty because the queue takes its calls
    // over. It is read again only after the join.
    std::thread worker([&] { ThreadManager::ExecuteOnMainThread(batch); });
    worker.join();
    // Queued after the join, so that its place behind the batch is certain.
    ThreadManager::ExecuteOnMainThread([] { CallsRan().push_back(4); });
    EXPECT_TRUE(batch.empty());
    EXPECT_TRUE(CallsRan().empty());
    ThreadManager::UpdateMain();
    EXPECT_EQ(CallsRan(), (std::vector<int>{1, 2, 3, 4}));
}

// The first batch becomes the queue itself, the next ones join it; the batch is reused each time.
TEST_F(ThreadManagerTest, BatchesOfOneWorkerRunInOrderWithTheBatchReused) {
    CallsRan().clear();
    std::thread worker([] {
        std::vector<ThreadManager::Call> batch;
        for (int read = 0; read < 3; ++read) {
            // Numbers go on from batch to batch: read 1 gives 4 to 7, and three reads cover 0 to
            // 11.
            for (int i = 0; i < 4; ++i)
                batch.push_back({&RecordCall, std::make_shared<int>(read * 4 + i)});
            ThreadManager::ExecuteOnMainThread(batch);
            EXPECT_TRUE(batch.empty());
        }
    });
    worker.join();
    ThreadManager::UpdateMain();
    std::vector<int> expected(12);
    for (int i = 0; i < 12; ++i)
        expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(CallsRan(), expected);
    // The size stays at 12, so the calls of a finished run are not run again when their storage is
    // reused.
    ThreadManager::UpdateMain();
    EXPECT_EQ(CallsRan().size(), 12u);
}

// Batches queued between runs, behind and ahead of single actions, run in queue order run after
// run; from the second run on, a worker's batch comes back with the storage of one already run
// (the first run's batches are the longer ones), so that reading on needs no allocation.
TEST_F(ThreadManagerTest, BatchesAndActionsKeepTheirOrderAcrossRunsAndBatchesComeBackWithRoom) {
    CallsRan().clear();
    std::vector<int> expected;
    // next, expected and batch are shared with the workers without a lock; this holds because the
    // main thread touches them only after the join.
    int next = 0;
    std::vector<ThreadManager::Call> batch;
    for (int run = 0; run < 4; ++run) {
        std::thread worker([&] {
            for (int read = 0; read < 3; ++read) {
                // The first run queues 3 * (8 + 1) = 27 entries, each later one 3 * (5 + 1) = 18.
                for (int i = 0; i < (run == 0 ? 8 : 5); ++i) {
                    batch.push_back({&RecordCall, std::make_shared<int>(next)});
                    expected.push_back(next++);
                }
                ThreadManager::ExecuteOnMainThread(batch);
                EXPECT_TRUE(batch.empty());
                if (run > 0) {
                    // Read right after the handover, before anything is pushed, so the room must
                    // have come back with the batch. 8 is the length of a first-run batch.
                    EXPECT_GE(batch.capacity(), 8u) << "run " << run << ", read " << read;
                }
                // A constant copy for the lambda to capture, since next has moved on when the
                // action runs.
                const int action = next++;
                expected.push_back(action);
                ThreadManager::ExecuteOnMainThread([action] { CallsRan().push_back(action); });
            }
        });
        worker.join();
        ThreadManager::UpdateMain();
        EXPECT_EQ(CallsRan(), expected) << "run " << run;
    }
}

std::shared_ptr<void>& TakenOver() {
    static std::shared_ptr<void> taken;
    return taken;
}

void TakeOver(std::shared_ptr<void>& argument) {
    // Moving out of the reference empties the queue's own pointer, which leaves this one as the
    // sole owner.
    TakenOver() = std::move(argument);
}

// A call owns its argument: what it takes over is not held by the queue any longer.
TEST_F(ThreadManagerTest, ACallMayTakeItsArgumentOver) {
    std::vector<ThreadManager::Call> batch;
    batch.push_back({&TakeOver, std::make_shared<int>(7)});
    ThreadManager::ExecuteOnMainThread(batch);
    ThreadManager::UpdateMain();
    ASSERT_NE(TakenOver(), nullptr);
    EXPECT_EQ(*static_cast<int*>(TakenOver().get()), 7);
    EXPECT_EQ(TakenOver().use_count(), 1);
    // The static holder outlives the test, so the value is released here.
    TakenOver().reset();
}

TEST_F(ThreadManagerTest, AnEmptyBatchQueuesNothing) {
    CallsRan().clear();
    std::vector<ThreadManager::Call> batch;
    ThreadManager::ExecuteOnMainThread(batch);
    ThreadManager::UpdateMain();
    EXPECT_TRUE(CallsRan().empty());
}

void ThrowingCall(std::shared_ptr<void>&) {
    throw std::runtime_error("call broke");
}

TEST_F(ThreadManagerTest, AFailingCallDoesNotStopTheOthers) {
    engine::testing::LogCapture log;
    CallsRan().clear();
    std::vector<ThreadManager::Call> batch;
    // The argument may be null because ThrowingCall never looks at it.
    batch.push_back({&ThrowingCall, nullptr});
    batch.push_back({&RecordCall, std::make_shared<int>(5)});
    ThreadManager::ExecuteOnMainThread(batch);
    EXPECT_NO_THROW(ThreadManager::UpdateMain());
    EXPECT_EQ(CallsRan(), std::vector<int>{5});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "call broke"));
}

TEST_F(ThreadManagerTest, ManyWorkersLoseNothing) {
    std::atomic<int> queued{0};
    // A plain int is enough: the workers only queue the increments, and UpdateMain carries them
    // out on the main thread.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                ThreadManager::ExecuteOnMainThread([&ran] { ++ran; });
                // Counted after the handover, so a count of 4 * 500 = 2000 means that every action
                // has reached the queue.
                ++queued;
            }
        });
    }
    // The main thread runs while the workers queue.
    while (queued.load() < 2000)
        ThreadManager::UpdateMain();
    for (auto& t : workers)
        t.join();
    // The loop may end with the last actions queued but not yet run; this run picks them up.
    ThreadManager::UpdateMain();
    EXPECT_EQ(ran, 2000);
}

}  // namespace
}  // namespace net
