/*
 * On waking, asks the shared MultiSceneHelper to add the character scene with both screen flags
 * off; without a helper it only logs an error and this scene stays.
 */
#include "frontend/startup/server_connect.h"

#include "engine/core/log.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"

namespace ZORMobile::Networking {

void ServerConnect::Awake() {
    RedirectScene = frontend::SceneNames::CharacterSelection;
    if (auto* helper = frontend::MultiSceneHelper::Instance.get()) {
        helper->SingleSceneLoad(RedirectScene, frontend::LOADTYPE::LOAD, false, false);
    } else {
        engine::Log::Error("No scene manager to open {}", RedirectScene);
    }
}

}  // namespace ZORMobile::Networking
