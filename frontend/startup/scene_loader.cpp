#include "frontend/startup/scene_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace frontend {

void SceneLoader::Start() {
    engine::Scene active = engine::SceneManager::GetActiveScene();
    if (!loadingSprite.empty() && loadingImage) {
        std::shared_ptr<engine::Texture2D> picture;
        for (const auto& sprite : loadingSprite) {
            if (sprite.name == active.name() + "Loader") {
                picture = sprite.texture;
                break;
            }
        }
        loadingImage->SetPicture(picture);
    }
    engine::Log::Info("{}", active.buildIndex());
}

void SceneLoader::LoadScene(int buildIndex) {
    StartTask(LoadAsynchronously(
        engine::SceneManager::LoadSceneAsync(buildIndex, engine::LoadSceneMode::Single)));
}

engine::Task SceneLoader::LoadAsynchronously(engine::AsyncOperation op) {
    if (loadingScreen)
        loadingScreen->SetActive(true);
    while (!op.isDone()) {
        if (loadingBarFill)
            loadingBarFill->SetBarValue(std::clamp(op.progress() / 0.9f, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

}  // namespace frontend
