/*
 * Sets up and takes down one run of the engine and tracks which run is current. A new runtime
 * saves the current one and takes its place, and its destructor hands the place back, so nested
 * runtimes must end in reverse order of creation. Teardown ends tasks first, then loaded scenes
 * from the newest back, then the kept objects, and services last.
 */
#include "engine/core/runtime.h"

#include <cstdlib>
#include <random>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

std::string DefaultPersistentPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/zor-client";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/zor-client";
    }
    return "persistent";
}

}  // namespace

Runtime::Runtime(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)),
      random_(Random::CreateSource(std::random_device{}())),
      kept_(std::make_unique<SceneData>()) {
    previous_ = g_current;
    g_current = this;
    timeState.startReal = timeState.lastReal = clock_->Now();
    // The kept scene takes handle 1, since FindScene reads handle 0 as no scene.
    kept_->handle = nextSceneHandle_++;
    kept_->name = "DontDestroyOnLoad";
    kept_->loaded = true;
    kept_->keptAcrossLoads = true;
    app.persistentDataPath = DefaultPersistentPath();
}

Runtime::~Runtime() {
    Teardown();
    if (g_current == this)
        g_current = previous_;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        // Lives for the rest of the process; reachable through g_current.
        new Runtime();
    }
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::Teardown() {
    tearingDown_ = true;
    for (auto& s : tasks_) {
        if (s)
            StopTask(s);
    }
    tasks_.clear();
    invokes_.clear();
    while (!scenes.empty())
        UnloadScene(*scenes.back());
    std::vector<GameObject*> kept;
    for (auto& r : kept_->roots)
        kept.push_back(r.get());
    // The shared flags outlive their objects, so they can still be read after one object's
    // callbacks have freed another.
    std::vector<std::shared_ptr<LifeFlag>> lives;
    for (auto* g : kept)
        lives.push_back(g->lifeFlag());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (lives[i]->alive)
            DestroyNow(*kept[i]);
    }
    // Callbacks run during the destruction above may have started new tasks, hence a second pass.
    for (auto& s : tasks_) {
        if (s)
            StopTask(s);
    }
    tasks_.clear();
    services_.clear();
    serviceOrder_.clear();
}

}  // namespace engine
