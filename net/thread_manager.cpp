#include "net/thread_manager.h"

#include <exception>
#include <iterator>
#include <string>

#include "engine/core/log.h"

namespace net {

std::mutex& ThreadManager::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<ThreadManager::Call>& ThreadManager::executeOnMainThread() {
    static std::vector<Call> queue;
    return queue;
}

std::vector<ThreadManager::Call>& ThreadManager::executeCopiedOnMainThread() {
    static std::vector<Call> copied;
    return copied;
}

void ThreadManager::RunAction(std::shared_ptr<void>& action) {
    (*static_cast<Action*>(action.get()))();
}

void ThreadManager::ExecuteOnMainThread(Action action) {
    if (!action) {
        engine::Log::Info("No action to execute on main thread!");
        return;
    }
    Call call{&RunAction, std::make_shared<Action>(std::move(action))};
    std::lock_guard guard(QueueLock());
    executeOnMainThread().push_back(std::move(call));
    actionToExecuteOnMainThread.store(true, std::memory_order_release);
}

void ThreadManager::ExecuteOnMainThread(std::vector<Call>& calls) {
    if (calls.empty())
        return;
    {
        std::lock_guard guard(QueueLock());
        auto& queue = executeOnMainThread();
        if (queue.empty()) {
            // The main thread has taken everything before: the batch becomes the queue as it
            // is, and the batch gets the queue's empty storage.
            queue.swap(calls);
        } else {
            queue.insert(queue.end(), std::make_move_iterator(calls.begin()),
                         std::make_move_iterator(calls.end()));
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
    for (Call& call : copied) {
        if (call.function == nullptr)
            continue;
        try {
            call.function(call.argument);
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
