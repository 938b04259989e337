/*
 * Runs nested coroutines as one task. Awaiting a child gives it the caller's state and starts it
 * at once, and each wait records the innermost handle in that state as the place to resume. A
 * child that ends passes control straight back to its parent.
 */
#include "engine/core/task.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // After a failure or a stop the parent isn't resumed, so an error in a child ends the whole
    // chain.
    if (p.parent && !(p.state && (p.state->failed || p.state->stopped)))
        return p.parent;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Task failed: {}", e.what());
    } catch (...) {
        Log::Error("Task failed with an unknown error");
    }
    if (state)
        state->failed = true;
}

std::coroutine_handle<> Task::await_suspend(Handle caller) noexcept {
    h_.promise().state = caller.promise().state;
    h_.promise().parent = caller;
    return h_;
}

bool TaskHandle::isRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

WaitForSeconds::WaitForSeconds(double seconds) {
    wait.kind = TaskWait::Kind::GameTime;
    wait.until = seconds;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) {
    wait.kind = TaskWait::Kind::RealTime;
    wait.until = seconds;
}

namespace detail {

void Suspend(Task::Handle h, TaskWait wait) {
    TaskState* s = h.promise().state;
    if (!s) {
        Log::Error("A task awaited before it was started on a component");
        return;
    }
    auto& rt = Runtime::Current();
    auto& ts = rt.timeState;
    // Turns the duration into a deadline: WaitForSeconds(2) awaited at game time 10 waits until
    // 12.
    if (wait.kind == TaskWait::Kind::GameTime) {
        wait.until += ts.inFixed ? ts.fixedTime : ts.time;
    } else if (wait.kind == TaskWait::Kind::RealTime) {
        wait.until += ts.real;
    }
    wait.frame = ts.frameCount;
    s->wait = std::move(wait);
    s->current = h;
}

}  // namespace detail
}  // namespace engine
