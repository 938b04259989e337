/*
 * Drives one frame from the clock reading to deferred destruction and quitting. Time advances
 * first, then queued Start calls, fixed steps, input, Update, services, delayed calls, tasks,
 * LateUpdate and drawing follow in that order. User code called along the way may add, disable or
 * destroy components, so the loops go by index and removed entries become null slots. EndOfFrame
 * then carries out the waiting destruction and scene work and closes those gaps.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"

namespace engine {

void Runtime::Frame() {
    if (inFrame_) {
        Log::Error("A frame was started inside a frame");
        return;
    }
    if (app.quitting)
        return;
    inFrame_ = true;
    AdvanceTime();
    RunStarts();
    auto& ts = timeState;
    // Fixed time catches up with game time in whole steps and the rest carries over. With a step
    // of 1/30 and frames of 0.05 s, the first frame runs one step and the second two, reaching
    // 0.1. The small tolerance lets that last step through despite rounding.
    while (ts.fixedDeltaTime > 0 && ts.fixedTime + ts.fixedDeltaTime <= ts.time + 1e-6) {
        ts.fixedTime += ts.fixedDeltaTime;
        ts.inFixed = true;
        // Components enabled by the previous step get their Start before their first FixedUpdate.
        RunStarts();
        RunList(1);
        if (physicsHook)
            Guarded("Physics step", physicsHook);
        RunServices(&Service::FixedStep, "Service fixed step");
        ts.inFixed = false;
    }
    if (inputHook)
        Guarded("Input", inputHook);
    RunServices(&Service::BeforeUpdate, "Service input");
    RunList(0);
    RunServices(&Service::Poll, "Service poll");
    RunInvokes();
    RunTasks();
    RunList(2);
    RunServices(&Service::BeforeDraw, "Service late");
    if (drawHook)
        Guarded("Draw", drawHook);
    EndOfFrame();
    inFrame_ = false;
    if (app.quitRequested && !app.quitting)
        Quit();
}

void Runtime::RunServices(void (Service::*stage)(), const char* what) {
    // Indexed: a stage may make a new service.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) {
        Service* s = serviceOrder_[i];
        Guarded(what, [s, stage] { (s->*stage)(); });
    }
}

// Game time is clamped, then scaled, while the unscaled delta keeps the full gap. After a 2 s
// stall with a maximum of 1/3 and scale 1, time grows by about 0.33 and unscaledDeltaTime is 2. A
// clock that steps back gives a delta of zero.
void Runtime::AdvanceTime() {
    auto& ts = timeState;
    double now = clock_->Now();
    double unscaled = std::max(0.0, now - ts.lastReal);
    ts.lastReal = now;
    ts.real = now - ts.startReal;
    double clamped = std::min(unscaled, static_cast<double>(ts.maximumDeltaTime));
    double scaled = clamped * ts.timeScale;
    ts.time += scaled;
    ts.deltaTime = static_cast<float>(scaled);
    ts.unscaledDeltaTime = static_cast<float>(unscaled);
    ++ts.frameCount;
}

// The size is read again on each turn, so a component enabled by another's Start is started in the
// same pass. One that was disabled meanwhile is dropped here and queued again by EnableComponent.
void Runtime::RunStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c)
            continue;
        pendingStart_[i] = nullptr;
        c->inPendingStart_ = false;
        if (c->started_ || !c->enableCalled_ || c->pendingDestroy_)
            continue;
        c->started_ = true;
        Guarded("Start", [c] { c->Start(); });
    }
    pendingStart_.clear();
}

void Runtime::RunList(int which) {
    auto& list = lists_[which];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // A component enabled after the last RunStarts is already listed but waits here until its
        // Start has run.
        if (!c || !c->started_ || c->pendingDestroy_)
            continue;
        try {
            switch (which) {
                case 0:
                    c->Update();
                    break;
                case 1:
                    c->FixedUpdate();
                    break;
                default:
                    c->LateUpdate();
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("{} of {} failed: {}",
                       which == 0   ? "Update"
                       : which == 1 ? "FixedUpdate"
                                    : "LateUpdate",
                       c->name(), e.what());
        } catch (...) {
            Log::Error("A callback of {} failed with an unknown error", c->name());
        }
    }
}

// Runs at the end of the frame because closing gaps during RunList would shift entries and skip
// some. DisableComponent finds its slot through listIndex_, so the indices are rewritten: in [A,
// null, B], B moves from 2 to 1.
void Runtime::CompactLists() {
    if (!listsDirty_)
        return;
    listsDirty_ = false;
    for (int k = 0; k < 3; ++k) {
        auto& list = lists_[k];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->listIndex_[k] = static_cast<int>(i);
    }
}

void Runtime::EndOfFrame() {
    double now = timeState.time;
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        auto& d = delayedDestroys_[i];
        if (!d.life->alive) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (d.due <= now) {
            // The pointer is copied out first because erasing invalidates d.
            Object* obj = d.obj;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            RequestDestroy(*obj, 0);
        } else {
            ++i;
        }
    }
    FlushDestroyQueue();
    RunSceneOperations();
    // Unloading and building scenes runs callbacks that may request more destruction, which is
    // done in this same frame.
    FlushDestroyQueue();
    CompactLists();
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const auto& s) { return !s || s->finished; }),
                 tasks_.end());
}

void Runtime::FlushDestroyQueue() {
    while (!destroyQueue_.empty()) {
        // The batch is moved out so that OnDestroy can queue more objects, which the outer loop
        // picks up. If a parent and its child are both queued, destroying the parent frees the
        // child, and the child's dead flag keeps its pointer from being used.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [obj, life] : queue) {
            if (life->alive)
                DestroyNow(*obj);
        }
    }
}

// Objects stay alive here; their destruction is left to Teardown. Setting quitting first makes
// later calls to Frame return at once.
void Runtime::Quit() {
    app.quitting = true;
    ForEachObject(
        [](GameObject& go) {
            for (std::size_t i = 0; i < go.components_.size(); ++i) {
                Component* c = go.components_[i].get();
                if (c->awoken_ && !c->destroyCalled_) {
                    Guarded("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
                }
            }
        },
        false);
    for (auto& fn : onQuit)
        Guarded("Quit", fn);
}

}  // namespace engine
