/*
 * Starts scene loads and unloads and follows them with tasks that poll once a frame, feed the
 * progress bar and finally reset and hide the screen. Single-scene calls each watch one operation,
 * while LoadMultipleScene starts a whole batch and MultipleLoad waits for all of it. A restart
 * chains these steps: unload everything but "Init", then, from the callback, ReloadInit destroys
 * this object and opens "Init" afresh. The screens are held by Ref and tested at each use, because
 * a scene change can destroy them while a task is still running.
 */
#include "frontend/startup/multi_scene_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singleton.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "frontend/startup/scene_names.h"

namespace frontend {
namespace {

constexpr int kTargetFrameRate = 60;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Every operation of a scene call ends; a screen already gone (its scene unloaded) is skipped.
void ResetAndHide(LoaderScene* screen) {
    if (!screen)
        return;
    screen->SliderValueReset();
    screen->Hide();
}

}  // namespace

void MultiSceneHelper::Awake() {
    // A copy that is not the kept instance stops here and leaves the device settings alone.
    if (!engine::KeepFirstInstance(Instance, *this))
        return;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void MultiSceneHelper::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // Remembered because MultipleLoad makes this scene active again after a batch.
    _loaderScene = engine::SceneManager::GetSceneByBuildIndex(0);
}

LoaderScene* MultiSceneHelper::ScreenFor(bool firstLoad) const {
    return firstLoad ? _firstLoader.get() : _loader.get();
}

engine::Image* MultiSceneHelper::LoadingPicture() const {
    engine::GameObject* screen = gameObject().GetChild(1);
    engine::GameObject* picture = screen ? screen->GetChild(0) : nullptr;
    return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

void MultiSceneHelper::SingleSceneLoad(const std::string& name, LOADTYPE type, bool isLoader,
                                       bool firstLoad) {
    // Unloading shows no screen and starts no task, so isLoader and firstLoad have no effect on
    // it.
    if (type == LOADTYPE::UNLOAD) {
        engine::SceneManager::UnloadSceneAsync(name);
        return;
    }
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    StartTask(LoadBehindScreen(std::move(op), isLoader, firstLoad, false));
}

void MultiSceneHelper::NormalSingleSceneLoadAsset(const std::string& name, LOADTYPE type,
                                                  bool isLoader, bool firstLoad) {
    if (type == LOADTYPE::UNLOAD) {
        engine::SceneManager::UnloadSceneAsync(name);
        return;
    }
    // Single mode replaces the open scenes, unlike the additive load above; the last argument
    // keeps the screen up for MapLoadHoldSeconds afterwards.
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
    StartTask(LoadBehindScreen(std::move(op), isLoader, firstLoad, true));
}

void MultiSceneHelper::NormalSingleSceneLoad(int buildIndex, LOADTYPE type, bool isLoader,
                                             bool firstLoad) {
    if (type == LOADTYPE::UNLOAD) {
        engine::SceneManager::UnloadSceneAsync(buildIndex);
        return;
    }
    auto op = engine::SceneManager::LoadSceneAsync(buildIndex, engine::LoadSceneMode::Single);
    StartTask(LoadBehindScreen(std::move(op), isLoader, firstLoad, false));
}

// The bar grows by the load's progress each frame until the load is done; a map load then
// keeps the screen a while.
engine::Task MultiSceneHelper::LoadBehindScreen(engine::AsyncOperation op, bool isLoader,
                                                bool firstLoad, bool holdAfterLoad) {
    engine::Ref<LoaderScene> screen(ScreenFor(firstLoad));
    if (screen) {
        // With isLoader false the screen stays as it is, but its bar is still reset and moved.
        screen->SliderValueReset();
        if (isLoader)
            screen->Show();
    }
    for (;;) {
        // Tested before the first wait, so an operation that is already done does not cost a
        // frame.
        if (op.isDone()) {
            if (holdAfterLoad)
                co_await engine::WaitForSeconds(MapLoadHoldSeconds);
            ResetAndHide(screen.get());
            co_return;
        }
        // The gain is clamped to 0..1: progress 0.45 adds 0.5 in this frame, 0.9 or more adds 1.
        if (screen)
            screen->SliderValueChange(Clamp01(op.progress() / 0.9f));
        co_await engine::NextFrame();
    }
}

void MultiSceneHelper::LoadMultipleScene(const std::vector<std::string>& toAdd,
                                         const std::vector<std::string>& toRemove,
                                         std::function<void()> callback) {
    if (LoaderScene* screen = _loader.get()) {
        screen->SliderValueReset();
        screen->Show();
    }
    std::vector<engine::AsyncOperation> operations;
    // Names already loaded are left out. All operations are started before any is waited for, so
    // they run side by side.
    for (const auto& name : toAdd) {
        if (!engine::SceneManager::IsLoaded(name)) {
            operations.push_back(
                engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive));
        }
    }
    for (const auto& name : toRemove)
        operations.push_back(engine::SceneManager::UnloadSceneAsync(name));
    engine::Log::Info("Number of scene to be loaded : {0}", operations.size());
    StartTask(MultipleLoad(std::move(operations), std::move(callback)));
}

engine::Task MultiSceneHelper::MultipleLoad(std::vector<engine::AsyncOperation> operations,
                                            std::function<void()> callback) {
    engine::Ref<LoaderScene> screen(_loader.get());
    // Waiting in list order is enough: an operation that finished early is passed over at once.
    // With an empty list the loop is skipped, so the division by the list size cannot meet zero,
    // and the callback still runs.
    for (auto& operation : operations) {
        while (!operation.isDone()) {
            float total = 0;
            for (auto& o : operations)
                total += o.progress();
            float step = total / static_cast<float>(operations.size()) * 100.0f;
            if (screen)
                screen->SliderValueChange(Clamp01(step));
            co_await engine::NextFrame();
        }
    }
    ResetAndHide(screen.get());
    // Comes before the callback, which may start replacing scenes itself.
    engine::SceneManager::SetActiveScene(_loaderScene);
    if (callback)
        callback();
}

void MultiSceneHelper::ReinitializeAllScene() {
    // The names are gathered before any unload starts, so the scene indices do not shift during
    // the walk. If only "Init" is open the list is empty and the restart goes on directly.
    std::vector<std::string> others;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (scene.name() != SceneNames::Init)
            others.push_back(scene.name());
    }
    // After a map load "Init" is gone; it is opened by name all the same.
    LoadMultipleScene({}, others, [this] { StartTask(ReloadInit(SceneNames::Init)); });
}

// Takes the name by value, since the string built from SceneNames::Init is gone by the time the
// task resumes after its wait.
engine::Task MultiSceneHelper::ReloadInit(std::string initName) {
    if (LoaderScene* screen = _loader.get())
        screen->Show();
    // Real time: a time scale of 0 must not hold the restart.
    co_await engine::WaitForSecondsRealtime(RestartHoldSeconds);
    // This object outlives scene changes and the first copy wins, so it has to go for the helper
    // in the fresh "Init" to take over.
    engine::Object::Destroy(&gameObject());
    engine::SceneManager::LoadScene(initName, engine::LoadSceneMode::Single);
}

void MultiSceneHelper::HideCamera() {
    if (_entryCamera)
        _entryCamera->SetActive(false);
}

void MultiSceneHelper::ShowCamera() {
    if (_entryCamera)
        _entryCamera->SetActive(true);
}

}  // namespace frontend
