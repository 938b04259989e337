#include "net/thread_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace net {

namespace {
constexpr std::size_t kFetchAhead = 8;
}  // namespace

std::mutex& ThreadManager::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<ThreadManager::Batch>& ThreadManager::executeOnMainThread() {
    static std::vector<Batch> queue;
    return queue;
}

std::vector<ThreadManager::Batch>& ThreadManager::spareBatches() {
    static std::vector<Batch> spare;
    return spare;
}

std::vector<ThreadManager::Batch>& ThreadManager::executeCopiedOnMainThread() {
    static std::vector<Batch> copied;
    return copied;
}

void ThreadManager::FetchForWriting(const std::vector<Call>& calls, std::size_t count) {
    // A batch that comes back was last written on the main thread (its calls were taken over
    // there): as much of its storage as the last batch filled starts moving to this thread's
    // cache now, while the next read waits, not one line at a time as the next calls are queued.
    const auto* storage = reinterpret_cast<const char*>(calls.data());
    const std::size_t bytes = std::min(calls.capacity(), count) * sizeof(Call);
    for (std::size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(storage + at, 1);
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
    auto& queue = executeOnMainThread();
    // Behind the last batch queued, which is the queue's own now.
    if (queue.empty()) {
        auto& spare = spareBatches();
        if (spare.empty()) {
            queue.emplace_back();
        } else {
            queue.push_back(std::move(spare.back()));
            spare.pop_back();
        }
    }
    queue.back().push_back(std::move(call));
    actionToExecuteOnMainThread.store(true, std::memory_order_release);
}

void ThreadManager::ExecuteOnMainThread(std::vector<Call>& calls) {
    if (calls.empty())
        return;
    const std::size_t size = calls.size();
    bool reused = false;
    {
        std::lock_guard guard(QueueLock());
        executeOnMainThread().push_back(std::move(calls));
        calls.clear();
        auto& spare = spareBatches();
        if (!spare.empty()) {
            calls.swap(spare.back());
            spare.pop_back();
            reused = true;
        }
        actionToExecuteOnMainThread.store(true, std::memory_order_release);
    }
    if (reused) {
        FetchForWriting(calls, size);
    } else {
        // No batch has come back yet: room for one as long as this one, in a single allocation.
        calls.reserve(size);
    }
}

void ThreadManager::UpdateMain() {
    // A run started from inside a queued action would clear the list being iterated.
    if (running_)
        return;
    if (!actionToExecuteOnMainThread.load(std::memory_order_acquire))
        return;
    running_ = true;
    auto& copied = executeCopiedOnMainThread();
    struct RunEnd {
        std::vector<Batch>& copied;
        ~RunEnd() {
            // Emptied here, outside the lock: what the calls left behind is released now.
            for (Batch& batch : copied)
                batch.clear();
            try {
                std::lock_guard guard(QueueLock());
                auto& spare = spareBatches();
                for (Batch& batch : copied)
                    spare.push_back(std::move(batch));
            } catch (...) {
                // No room to keep them: the batches left go with their storage.
            }
            copied.clear();
            running_ = false;
        }
    } runEnd{copied};

    {
        std::lock_guard guard(QueueLock());
        // Swapping holds the lock for no copy at all.
        copied.swap(executeOnMainThread());
        actionToExecuteOnMainThread.store(false, std::memory_order_release);
    }
    for (Batch& batch : copied) {
        const std::size_t count = batch.size();
        for (std::size_t at = 0; at < count; ++at) {
            // The worker wrote the arguments a frame ago: their lines are fetched a few calls
            // ahead, while the calls before them run.
            if (at + kFetchAhead < count)
                __builtin_prefetch(batch[at + kFetchAhead].argument.get());
            Call& call = batch[at];
            if (call.function == nullptr)
                continue;
            try {
                call.function(call.argument);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("UpdateMain() - A queued action failed. Error: ") +
                                   e.what());
            } catch (...) {
                engine::Log::Error(
                    "UpdateMain() - A queued action failed. Error: unknown exception");
            }
        }
    }
}

void ThreadManager::Awake() {
    instance = engine::Ref<ThreadManager>(this);
}

}  // namespace net
