/*
 * Picks a loading picture for the active scene at start, and on request loads another scene by
 * build index while filling a bar from the operation's progress.
 */
#include "frontend/startup/scene_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/file_system.h"

namespace frontend {

void SceneLoader::Start() {
    engine::Scene active = engine::SceneManager::GetActiveScene();
    if (!loadingSprite.empty() && loadingImage) {
        // The last part of the path must equal the scene name plus "Loader": for a scene "Town",
        // "Pictures/TownLoader" matches. Without a match the sprite is cleared.
        auto it = std::find_if(loadingSprite.begin(), loadingSprite.end(), [&](const auto& path) {
            return engine::Path::GetFileName(path) == active.name() + "Loader";
        });
        loadingImage->sprite = it == loadingSprite.end() ? std::string() : *it;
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
            loadingBarFill->SetFillAmount(std::clamp(op.progress() / 0.9f, 0.0f, 1.0f));
        // The screen is not hidden after the loop; the Single load replaces the scenes that were
        // open.
        co_await engine::NextFrame();
    }
}

}  // namespace frontend
