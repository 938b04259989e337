/*
 * Loads and unloads scenes, either at once or as operations carried out at the end of a frame.
 * Requests wait in pendingScenes_ and RunSceneOperations works through them, reporting progress in
 * the shared operation state. BuildScene runs the registered builder with Awake held back, then
 * activates the finished roots. UnloadScene runs the callbacks of a scene's objects before
 * releasing them together.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"

namespace engine {

SceneData* Runtime::FindScene(int handle) const {
    if (handle == 0)
        return nullptr;
    if (kept_ && kept_->handle == handle)
        return kept_.get();
    for (auto& s : scenes) {
        if (s->handle == handle)
            return s.get();
    }
    return nullptr;
}

void Runtime::QueueLoad(std::string name, LoadSceneMode mode,
                        std::shared_ptr<AsyncOperation::State> op, bool sync) {
    // Inside a frame even a synchronous load is queued, because replacing scenes now would free
    // objects whose callbacks may be running.
    if (sync && !inFrame_) {
        // Same order as at the end of a frame: pending destruction first.
        FlushDestroyQueue();
        BuildScene(name, mode);
        op->progress = 1;
        op->isDone = true;
        return;
    }
    PendingScene p;
    p.name = std::move(name);
    p.mode = mode;
    p.op = std::move(op);
    p.framesLeft = sync ? 0 : std::max(1, loadFrames);
    pendingScenes_.push_back(std::move(p));
}

void Runtime::QueueUnload(int handle, std::shared_ptr<AsyncOperation::State> op) {
    PendingScene p;
    p.unload = true;
    p.handle = handle;
    p.op = std::move(op);
    pendingScenes_.push_back(std::move(p));
}

void Runtime::RunSceneOperations() {
    if (pendingScenes_.empty())
        return;
    // Taking the list out first means that operations requested by callbacks during this pass wait
    // for the next one.
    auto ops = std::move(pendingScenes_);
    pendingScenes_.clear();
    std::vector<std::shared_ptr<AsyncOperation::State>> done;
    for (auto& p : ops) {
        if (p.unload) {
            // An unknown handle or the kept scene unloads nothing, yet the operation still
            // completes.
            if (SceneData* s = FindScene(p.handle); s && !s->keptAcrossLoads)
                UnloadScene(*s);
            p.op->progress = 1;
            p.op->isDone = true;
            done.push_back(p.op);
            continue;
        }
        // With loadFrames at 2, the first pass leaves 1 and reports 0.9 * 1/2 = 0.45, and the
        // second reaches 0 and builds. A synchronous request starts at 0 and so builds in its
        // first pass.
        if (--p.framesLeft > 0) {
            int total = std::max(1, loadFrames);
            p.op->progress =
                0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total);
            pendingScenes_.push_back(std::move(p));
            continue;
        }
        BuildScene(p.name, p.mode);
        p.op->progress = 1;
        p.op->isDone = true;
        done.push_back(p.op);
    }
    // Completion callbacks wait until the whole batch is through, so they see its final set of
    // scenes. The list is moved out because a callback may add to it.
    for (auto& op : done) {
        auto callbacks = std::move(op->completed);
        op->completed.clear();
        for (auto& fn : callbacks)
            Guarded("Scene operation completion", fn);
    }
}

void Runtime::BuildScene(const std::string& name, LoadSceneMode mode) {
    auto it = sceneBuilders.find(name);
    // Checked before unloading, so an unknown name leaves the present scenes as they are.
    if (it == sceneBuilders.end()) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // The kept scene isn't in this list and therefore survives.
        while (!scenes.empty())
            UnloadScene(*scenes.back());
        activeScene = nullptr;
    }
    auto sd = std::make_unique<SceneData>();
    sd->handle = nextSceneHandle_++;
    sd->name = name;
    auto b = std::find(buildList.begin(), buildList.end(), name);
    sd->buildIndex = b == buildList.end() ? -1 : static_cast<int>(b - buildList.begin());
    sd->loaded = true;
    SceneData* raw = sd.get();
    scenes.push_back(std::move(sd));
    if (!activeScene)
        activeScene = raw;
    // A copy keeps the function alive even if the builder changes its own entry in sceneBuilders.
    auto builder = it->second;
    buildTargets_.push_back(raw);
    ++buildDepth_;
    try {
        builder(Scene(raw->handle));
    } catch (const std::exception& e) {
        Log::Error("Scene '{}' failed to build: {}", name, e.what());
    }
    --buildDepth_;
    buildTargets_.pop_back();
    if (awakeSuspended())
        return;
    // Awake may add roots or move one to the kept scene, which changes raw->roots, so the loop
    // walks a separate list.
    std::vector<GameObject*> roots;
    for (auto& r : raw->roots)
        roots.push_back(r.get());
    for (auto* r : roots) {
        if (r->isAlive() && r->activeSelf_)
            Activate(*r);
    }
}

void Runtime::UnloadScene(SceneData& s) {
    // Callbacks first for every object, then the whole scene is freed at once.
    for (std::size_t i = 0; i < s.roots.size(); ++i) {
        GameObject* r = s.roots[i].get();
        if (!r->isAlive())
            continue;
        if (r->activeInHierarchy())
            Deactivate(*r);
        DestroyTree(*r);
    }
    // Holding the roots until return keeps the memory of dead objects valid while the scene is
    // unlinked.
    auto freed = std::move(s.roots);
    s.roots.clear();
    s.loaded = false;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& p) { return p.get() == &s; });
    if (it == scenes.end())
        return;
    bool wasActive = activeScene == &s;
    // Keeps the SceneData that s refers to alive after its entry is erased.
    auto hold = std::move(*it);
    scenes.erase(it);
    // The earliest loaded of the remaining scenes becomes active.
    if (wasActive)
        activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

}  // namespace engine
