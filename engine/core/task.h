#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct TaskState;

// What a suspended task waits for; checked once per frame in the task phase.
struct TaskWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until, While };
    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
    long long frame = 0;  // frame in which the task suspended
};

// A cooperative task: a C++20 coroutine started on a component and ended with it.
//   Task Blink(Ref<GameObject> o) { for (;;) { o->SetActive(!o->activeSelf());
//                                                co_await WaitForSeconds{0.5f}; } }
//   StartTask(Blink(...));
// Awaiting another Task runs it nested: the caller resumes in the frame it ends.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        TaskState* state = nullptr;
        Handle parent;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle handle() const { return h_; }

    // Nested await.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Task(Handle h) : h_(h) {}
    void Reset() {
        if (h_)
            h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Handle to a running task; reads as not running once it ended or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> s) : state_(std::move(s)) {}
    bool isRunning() const;
    const std::weak_ptr<TaskState>& state() const { return state_; }

private:
    std::weak_ptr<TaskState> state_;
};

namespace detail {
void Suspend(Task::Handle h, TaskWait wait);
}  // namespace detail

// Base of the wait awaitables.
struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { detail::Suspend(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Resume in the next frame.
struct NextFrame : WaitAwaiter {
    NextFrame() { wait.kind = TaskWait::Kind::NextFrame; }
};
// Resume after seconds of game time (scaled; a time scale of 0 pauses it).
struct WaitForSeconds : WaitAwaiter {
    explicit WaitForSeconds(double seconds);
};
// Resume after seconds of real time.
struct WaitForSecondsRealtime : WaitAwaiter {
    explicit WaitForSecondsRealtime(double seconds);
};
// Resume in the first frame where the condition holds.
// g++ 12 destroys a lambda written inside a co_await expression twice when it captures by value
// (a shared_ptr loses one count too many); clang is right. Build such an awaiter in a named
// local first: `WaitUntil until([flag] { return *flag; }); co_await until;`. The same holds for
// a by-value lambda passed to a task that is awaited in the same expression.
struct WaitUntil : WaitAwaiter {
    explicit WaitUntil(std::function<bool()> condition) {
        wait.kind = TaskWait::Kind::Until;
        wait.condition = std::move(condition);
    }
};
// Resume in the first frame where the condition no longer holds.
struct WaitWhile : WaitAwaiter {
    explicit WaitWhile(std::function<bool()> condition) {
        wait.kind = TaskWait::Kind::While;
        wait.condition = std::move(condition);
    }
};
// Resume once another running task has ended.
struct WaitForTask : WaitUntil {
    explicit WaitForTask(TaskHandle other)
        : WaitUntil([other = std::move(other)] { return !other.isRunning(); }) {}
};

}  // namespace engine
