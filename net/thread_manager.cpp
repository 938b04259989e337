#include "net/thread_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace net {

std::mutex& ThreadManager::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<ThreadManager::Queued>& ThreadManager::executeOnMainThread() {
    static std::vector<Queued> queue;
    return queue;
}

std::vector<ThreadManager::Queued>& ThreadManager::executeCopiedOnMainThread() {
    static std::vector<Queued> copied;
    return copied;
}

void ThreadManager::ExecuteOnMainThread(Action action) {
    if (!action) {
        engine::Log::Info("No action to execute on main thread!");
        return;
    }
    std::lock_guard guard(QueueLock());
    executeOnMainThread().push_back(Queued{std::move(action), {}});
    actionToExecuteOnMainThread.store(true, std::memory_order_release);
}

void ThreadManager::ExecuteOnMainThread(std::vector<Call>& calls) {
    if (calls.empty())
        return;
    {
        std::lock_guard guard(QueueLock());
        auto& queue = executeOnMainThread();
        for (Call& call : calls) {
            if (call.function != nullptr)
                queue.push_back(Queued{{}, std::move(call)});
        }
        actionToExecuteOnMainThread.store(true, std::memory_order_release);
    }
    calls.clear();
}

void ThreadManager::UpdateMain() {
    // A run started from inside a queued action would clear the list being iterated.
    if (running_)
        return;
    if (!actionToExecuteOnMainThread.load(std::memory_order_acquire))
        return;
    running_ = true;
    struct RunEnd {
        ~RunEnd() { running_ = false; }
    } runEnd;

    auto& copied = executeCopiedOnMainThread();
    copied.clear();
    {
        std::lock_guard guard(QueueLock());
        auto& queue = executeOnMainThread();
        // Swapping keeps both lists' storage for reuse and holds the lock for no copy at all.
        copied.swap(queue);
        actionToExecuteOnMainThread.store(false, std::memory_order_release);
    }
    for (auto& queued : copied) {
        try {
            if (queued.call.function != nullptr)
                queued.call.function(queued.call.argument);
            else
                queued.action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UpdateMain() - A queued action failed. Error: ") +
                               e.what());
        } catch (...) {
            engine::Log::Error("UpdateMain() - A queued action failed. Error: unknown exception");
        }
    }
    copied.clear();
}

void ThreadManager::Awake() {
    instance = engine::Ref<ThreadManager>(this);
}

}  // namespace net
