/*
 * Passes the selection on to the shared MultiSceneHelper; without one, nothing happens.
 */
#include "frontend/startup/server_select_manager.h"

#include "frontend/startup/multi_scene_helper.h"

namespace frontend {

void ServerSelectManager::OnServerSelect() {
    if (auto* helper = MultiSceneHelper::Instance.get())
        helper->ReinitializeAllScene();
}

}  // namespace frontend
