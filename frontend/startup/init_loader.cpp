/*
 * Opens the first screen once the Init scene has been built, choosing it by the developer flag.
 * Awake publishes the instance, which Start then reads through IsDevMode.
 */
#include "frontend/startup/init_loader.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"

namespace frontend {

bool InitLoader::IsDevMode() {
    InitLoader* live = Instance.get();
    // With no live loader the answer is false, which leads to the login scene.
    return live && live->isDev;
}

void InitLoader::Awake() {
    // Has to happen before Start; otherwise IsDevMode would miss this object's flag.
    Instance = engine::Ref<InitLoader>(this);
    engine::Application::SetRunInBackground(true);
}

void InitLoader::Start() {
    // The shared empty identifier is a constant (0xFFFF, 0xFFFF) already.
    if (MultiSceneHelper* helper = MultiSceneHelper::Instance.get()) {
        helper->SingleSceneLoad(IsDevMode() ? SceneNames::ServerEntry : SceneNames::ClientLoginTemp,
                                LOADTYPE::LOAD, true, true);
    } else {
        engine::Log::Error("No scene manager to open the first screen");
    }
    // The mark is optional, and it is updated even when no scene manager was found.
    if (_devMark)
        _devMark->SetActive(isDev);
}

}  // namespace frontend
