#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace engine {

// Progress of an asynchronous scene load or unload. Loads report 0..0.9 while loading and 1
// when done. Always completes, also when the scene could not be loaded.
class AsyncOperation {
public:
    struct State {
        float progress = 0;
        bool isDone = false;
        bool failed = false;
        std::vector<std::function<void()>> completed;
    };

    AsyncOperation() : state_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

    float progress() const { return state_->progress; }
    bool isDone() const { return state_->isDone; }
    bool failed() const { return state_->failed; }
    // Runs at once when already done.
    void OnCompleted(std::function<void()> fn);
    const std::shared_ptr<State>& state() const { return state_; }

    // co_await op; resumes in the first frame after it is done.
    auto operator co_await() const {
        auto s = state_;
        return WaitUntil([s] { return s->isDone; });
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
