#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "frontend/startup/load_type.h"
#include "frontend/startup/loader_scene.h"

namespace frontend {

// The scene manager of the start-up scene: adds, removes and replaces scenes by name behind
// a loading screen, and restarts the whole front end. Persistent; the first copy wins.
class MultiSceneHelper : public engine::Component {
public:
    static inline engine::Ref<MultiSceneHelper> Instance;

    // Seconds the restart shows the loading screen before "Init" opens again (real time).
    static constexpr double RestartHoldSeconds = 0.5;
    // Seconds of game time a map load keeps its loading screen after the map is loaded.
    static constexpr double MapLoadHoldSeconds = 2.0;

    engine::Ref<LoaderScene> _loader;
    engine::Ref<LoaderScene> _firstLoader;
    engine::Ref<engine::GameObject> _entryCamera;
    engine::Scene _loaderScene;

    LoaderScene* Loader() const { return _loader.get(); }
    LoaderScene* FirstLoader() const { return _firstLoader.get(); }

    void Awake() override;
    void Start() override;

    void SingleSceneLoad(const std::string& name, LOADTYPE type, bool isLoader, bool firstLoad);
    void NormalSingleSceneLoadAsset(const std::string& name, LOADTYPE type, bool isLoader,
                                    bool firstLoad);
    void NormalSingleSceneLoad(int buildIndex, LOADTYPE type, bool isLoader, bool firstLoad);
    // An empty list contributes nothing.
    void LoadMultipleScene(const std::vector<std::string>& toAdd,
                           const std::vector<std::string>& toRemove,
                           std::function<void()> callback = {});
    void ReinitializeAllScene();

    // The image on the first child of the object's second child, where a map load puts the
    // map's picture; null when the layout has none.
    engine::Image* LoadingPicture() const;

    void HideCamera();
    void ShowCamera();

private:
    LoaderScene* ScreenFor(bool firstLoad) const;
    engine::Task LoadBehindScreen(engine::AsyncOperation op, bool isLoader, bool firstLoad,
                                  bool holdAfterLoad);
    engine::Task MultipleLoad(std::vector<engine::AsyncOperation> operations,
                              std::function<void()> callback);
    engine::Task ReloadInit(std::string initName);
};

}  // namespace frontend
