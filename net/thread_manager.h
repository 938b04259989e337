#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace net {

// The one way a worker thread hands work to the game loop: actions queued from any thread run
// on the main thread, in queue order, when the world pump calls UpdateMain. The queue is
// static and lives for the whole run, independent of any component.
class ThreadManager : public engine::Component {
public:
    using Action = std::function<void()>;

    // A queued call that needs no allocation of its own: function(argument) on the main thread.
    // The argument is the call's own: the function may take it over instead of copying it.
    struct Call {
        void (*function)(std::shared_ptr<void>& argument) = nullptr;
        std::shared_ptr<void> argument;
    };

    // Any thread. A missing action is logged and not queued.
    static void ExecuteOnMainThread(Action action);
    // Any thread. Queues every call of the batch in its order, taking the lock once, and leaves
    // the batch empty, with storage for the next one (a batch the main thread has run). The batch
    // joins the queue as it is: no call is moved, however long the queue already is.
    static void ExecuteOnMainThread(std::vector<Call>& calls);
    // Main thread only. Runs everything queued so far; actions queued meanwhile wait for the
    // next run. A failing action is logged and the rest of the run still goes on. A call from
    // inside a running action does nothing.
    static void UpdateMain();

    void Awake() override;

    static inline engine::Ref<ThreadManager> instance;

private:
    static void RunAction(std::shared_ptr<void>& action);
    static void FetchForWriting(const std::vector<Call>& calls, std::size_t count);

    using Batch = std::vector<Call>;

    static std::mutex& QueueLock();
    // Under the lock: the batches queued, in order. Calls without a function are skipped when run.
    static std::vector<Batch>& executeOnMainThread();
    // Under the lock: batches run and emptied, with their storage, for the next ones queued.
    static std::vector<Batch>& spareBatches();
    // Main thread only: the batches of the run under way.
    static std::vector<Batch>& executeCopiedOnMainThread();
    static inline std::atomic<bool> actionToExecuteOnMainThread{false};
    // Main thread only: a run is under way.
    static inline bool running_ = false;
};

}  // namespace net
