/*
 * Runs coroutine tasks and delayed calls on behalf of components. StartTask runs a task up to its
 * first suspension, and RunTasks resumes it in later frames once its wait is met. Shared life
 * flags tell whether an owner still exists before its counters are touched. Finished tasks stay in
 * tasks_ until the end of the frame, so indices hold while user code runs.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

TaskHandle Runtime::StartTask(Component& owner, Task task) {
    if (!task.valid())
        return {};
    if (owner.destroyCalled_ || !owner.gameObject_->activeInHierarchy()) {
        Log::Warning("A task could not be started because the game object '{}' is inactive",
                     owner.name());
        return {};
    }
    auto s = std::make_shared<TaskState>();
    s->root = std::move(task);
    s->owner = &owner;
    s->ownerLife = owner.lifeFlag();
    s->current = s->root.handle();
    // The promise keeps a plain pointer; the shared state in tasks_ is what keeps it valid.
    s->root.handle().promise().state = s.get();
    s->wait.frame = timeState.frameCount;
    ++owner.taskCount_;
    // Listed before the first resume, so a task that deactivates its own object is found by
    // StopTasksOf.
    tasks_.push_back(s);
    Resume(s);
    return TaskHandle(s);
}

void Runtime::Resume(const std::shared_ptr<TaskState>& s) {
    // While this is set, StopTask merely marks the task, since destroying a coroutine that is
    // executing would be undefined behavior. The test after the resume then finishes it.
    s->running = true;
    s->current.resume();
    s->running = false;
    if (s->root.handle().done() || s->failed || s->stopped)
        Finish(*s);
}

void Runtime::Finish(TaskState& s) {
    if (s.finished)
        return;
    // Set first because the destructors of the task's locals may call back into StopTask.
    s.finished = true;
    if (s.ownerLife->alive)
        --s.owner->taskCount_;
    // Destroying the frames runs the destructors of the task's locals.
    Task dead = std::move(s.root);
    s.current = {};
}

void Runtime::StopTask(const std::shared_ptr<TaskState>& s) {
    if (!s || s->finished)
        return;
    s->stopped = true;
    if (s->running)
        return;  // it ends when it next suspends
    Finish(*s);
}

void Runtime::StopTasksOf(const Component& owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // The copy keeps the state alive if a destructor starts another task and the vector
        // reallocates.
        auto s = tasks_[i];
        if (s && s->owner == &owner && !s->finished)
            StopTask(s);
    }
}

void Runtime::RunTasks() {
    auto& ts = timeState;
    // Tasks started during this loop have already run their first part, so the count is fixed
    // beforehand and they wait for the next frame.
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto s = tasks_[i];
        if (!s || s->finished)
            continue;
        if (!s->ownerLife->alive) {
            StopTask(s);
            continue;
        }
        // A wait stamped with frame 7 is skipped while frameCount is 7 and tested from frame 8 on,
        // so a condition that is already true still costs one frame.
        if (s->wait.frame >= ts.frameCount)
            continue;
        bool ready = false;
        try {
            switch (s->wait.kind) {
                case TaskWait::Kind::NextFrame:
                    ready = true;
                    break;
                // Game time follows the time scale and stands still at 0, whereas the real-time
                // wait below keeps running.
                case TaskWait::Kind::GameTime:
                    ready = ts.time >= s->wait.until;
                    break;
                case TaskWait::Kind::RealTime:
                    ready = ts.real >= s->wait.until;
                    break;
                case TaskWait::Kind::Until:
                    ready = s->wait.condition();
                    break;
                case TaskWait::Kind::While:
                    ready = !s->wait.condition();
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("A task's wait condition failed: {}", e.what());
            // Without a usable answer the task can't go on, so it ends here and its locals are
            // destroyed.
            StopTask(s);
            continue;
        }
        if (ready)
            Resume(s);
    }
}

void Runtime::AddInvoke(Component& owner, std::string name, double due, std::function<void()> op) {
    // The count lets EndComponent skip the search when nothing is outstanding.
    ++owner.invokeCount_;
    invokes_.push_back({&owner, owner.lifeFlag(), std::move(name), due, std::move(op)});
}

// A null name matches each call of the owner; otherwise calls sharing the name are removed
// together.
void Runtime::CancelInvokes(const Component& owner, const std::string* name) {
    for (std::size_t i = 0; i < invokes_.size();) {
        auto& v = invokes_[i];
        if (v.owner == &owner && (!name || v.name == *name)) {
            if (v.ownerLife->alive)
                --v.owner->invokeCount_;
            invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool Runtime::IsInvoking(const Component& owner, const std::string* name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& v) {
        return v.owner == &owner && v.ownerLife->alive && (!name || v.name == *name);
    });
}

// Due calls are moved out before the first one runs, so a call may add or cancel others without
// disturbing the scan. A call added here with a time already past runs next frame.
void Runtime::RunInvokes() {
    double now = timeState.time;
    std::vector<Invocation> due;
    for (std::size_t i = 0; i < invokes_.size();) {
        auto& v = invokes_[i];
        if (!v.ownerLife->alive || v.due <= now) {
            if (v.ownerLife->alive) {
                --v.owner->invokeCount_;
                due.push_back(std::move(v));
            }
            invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Calls run by due time and ties keep the order in which they were added: times 1.2, 1.0, 1.0
    // run as second, third, first.
    std::stable_sort(due.begin(), due.end(),
                     [](const Invocation& a, const Invocation& b) { return a.due < b.due; });
    for (auto& v : due) {
        // An earlier call in this batch may have destroyed the owner.
        if (!v.ownerLife->alive)
            continue;
        try {
            v.op();
        } catch (const std::exception& e) {
            Log::Error("Delayed call {} of {} failed: {}", v.name, v.owner->name(), e.what());
        }
    }
}

}  // namespace engine
