/*
 * Turns requests by name, build index or scene handle into work queued on the current runtime; no
 * scene is built or torn down in this code. Calls by build index are first resolved to a name or a
 * handle and then join that path. An async request that can't be met is logged and answered with
 * an operation that has already failed, so the caller gets an operation either way. The build
 * list, the builders and the scene list all live in the runtime.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

Runtime& Rt() {
    return Runtime::Current();
}

// The operation is done from the start, so code that polls isDone stops at once and has to read
// failed to tell this from success.
AsyncOperation Failed() {
    AsyncOperation op;
    op.state()->isDone = true;
    op.state()->failed = true;
    op.state()->progress = 1;
    return op;
}

// The result points into the build list, so a later Register that grows the list can leave it
// dangling; use it at once and don't store it.
const std::string* NameAt(int buildIndex) {
    auto& list = Rt().buildList;
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= list.size()) {
        Log::Error("Scene with build index {} couldn't be loaded: the build list has {} scenes",
                   buildIndex, list.size());
        return nullptr;
    }
    return &list[static_cast<std::size_t>(buildIndex)];
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    auto& rt = Rt();
    // Registering a name again replaces its builder but keeps its first place in the list, so
    // build indices already in use don't shift.
    if (std::find(rt.buildList.begin(), rt.buildList.end(), name) == rt.buildList.end()) {
        rt.buildList.push_back(name);
    }
    rt.sceneBuilders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    auto& b = Rt().sceneBuilders;
    return b.find(name) != b.end();
}

int SceneManager::buildSceneCount() {
    return static_cast<int>(Rt().buildList.size());
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
        return;
    }
    Rt().QueueLoad(std::string(name), mode, AsyncOperation().state(), true);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (const std::string* name = NameAt(buildIndex))
        LoadScene(*name, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
        return Failed();
    }
    AsyncOperation op;
    Rt().QueueLoad(std::string(name), mode, op.state(), false);
    return op;
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string* name = NameAt(buildIndex);
    return name ? LoadSceneAsync(*name, mode) : Failed();
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    SceneData* s = Rt().FindScene(scene.handle());
    // The scene flagged keptAcrossLoads is refused here, as it is in SetActiveScene, even though
    // its handle can be found.
    if (!s || !s->loaded || s->keptAcrossLoads) {
        Log::Error("Unloading an invalid scene");
        return Failed();
    }
    AsyncOperation op;
    Rt().QueueUnload(s->handle, op.state());
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene s = GetSceneByName(name);
    if (!s.IsValid()) {
        Log::Error("Scene '{}' can't be unloaded because it is not loaded", name);
        return Failed();
    }
    return UnloadSceneAsync(s);
}

AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene s = GetSceneByBuildIndex(buildIndex);
    if (!s.IsValid()) {
        Log::Error("Scene with build index {} can't be unloaded because it is not loaded",
                   buildIndex);
        return Failed();
    }
    return UnloadSceneAsync(s);
}

int SceneManager::sceneCount() {
    return static_cast<int>(Rt().scenes.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& s = Rt().scenes;
    if (index < 0 || static_cast<std::size_t>(index) >= s.size())
        return Scene();
    return Scene(s[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // When one scene is loaded twice, the first in the list wins, so unloading by name takes that
    // copy.
    for (auto& s : Rt().scenes) {
        if (s->name == name)
            return Scene(s->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : Rt().scenes) {
        // Scenes from outside the build list carry -1, so without the second test a search for -1
        // would return one of them.
        if (s->buildIndex == buildIndex && buildIndex >= 0)
            return Scene(s->handle);
    }
    return Scene();
}

bool SceneManager::IsLoaded(std::string_view name) {
    return GetSceneByName(name).IsValid();
}

Scene SceneManager::GetActiveScene() {
    SceneData* s = Rt().activeScene;
    return Scene(s ? s->handle : 0);
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* s = Rt().FindScene(scene.handle());
    if (!s || !s->loaded || s->keptAcrossLoads)
        return false;
    Rt().activeScene = s;
    return true;
}

void SceneManager::SetLoadFrames(int frames) {
    // Zero and negative counts become 1.
    Rt().loadFrames = std::max(1, frames);
}

}  // namespace engine
