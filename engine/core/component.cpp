/*
 * Answers for a component by forwarding: identity comes from its game object, while enabling,
 * tasks and delayed calls go to the current Runtime. The task and invoke counts let it skip the
 * Runtime when there is nothing to stop or find.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    // Stored before the checks below, so a component that is not awoken or sits on an inactive
    // object still remembers the setting.
    enabled_ = value;
    if (destroyCalled_ || !awoken_ || !gameObject_->activeInHierarchy())
        return;
    auto& rt = Runtime::Current();
    if (value) {
        rt.EnableComponent(*this);
    } else {
        rt.DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && enableCalled_ && gameObject_->activeInHierarchy();
}

TaskHandle Component::StartTask(Task task) {
    return Runtime::Current().StartTask(*this, std::move(task));
}

void Component::StopTask(const TaskHandle& handle) {
    auto s = handle.state().lock();
    // The state may already be gone, and a handle to another component's task is ignored.
    if (s && s->owner == this)
        Runtime::Current().StopTask(s);
}

void Component::StopAllTasks() {
    if (taskCount_ > 0)
        Runtime::Current().StopTasksOf(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> op) {
    if (destroyCalled_)
        return;
    auto& rt = Runtime::Current();
    // The due time uses the clock of the running phase: in a fixed step at 2.0, a delay of 0.5 is
    // due at fixed time 2.5. Negative delays count as 0.
    double now = rt.timeState.inFixed ? rt.timeState.fixedTime : rt.timeState.time;
    rt.AddInvoke(*this, std::move(name), now + std::max(0.0f, seconds), std::move(op));
}

void Component::CancelInvoke(std::string_view name) {
    if (invokeCount_ == 0)
        return;
    std::string n(name);
    Runtime::Current().CancelInvokes(*this, &n);
}

void Component::CancelInvoke() {
    // A null name stands for every pending call of this component.
    if (invokeCount_ > 0)
        Runtime::Current().CancelInvokes(*this, nullptr);
}

bool Component::IsInvoking(std::string_view name) const {
    if (invokeCount_ == 0)
        return false;
    std::string n(name);
    return Runtime::Current().IsInvoking(*this, &n);
}

bool Component::IsInvoking() const {
    return invokeCount_ > 0;
}

}  // namespace engine
