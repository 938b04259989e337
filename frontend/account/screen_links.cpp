/*
 * Carries out the shared settings and link actions; without a scene helper, opening the settings
 * does nothing.
 */
#include "frontend/account/screen_links.h"

#include "engine/platform/application.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"

namespace frontend {

void OpenSettingsScene() {
    if (auto* helper = MultiSceneHelper::Instance.get())
        helper->SingleSceneLoad(SceneNames::Settings, LOADTYPE::LOAD, false, false);
}

void OpenLink(const std::string& url) {
    engine::Application::OpenURL(url);
}

}  // namespace frontend
