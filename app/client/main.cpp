#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/client/client_options.h"
#include "app/client/client_setup.h"
#include "engine/core/headless_runner.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "frontend/startup/scene_names.h"

namespace {

void RunUntil(const app::ClientOptions& options) {
    if (options.frames) {
        engine::HeadlessRunner::Run(*options.frames);
    } else if (options.seconds) {
        while (!engine::Application::isQuitRequested() &&
               engine::Time::realtimeSinceStartupAsDouble() < *options.seconds) {
            engine::HeadlessRunner::Run(1);
        }
    } else {
        engine::HeadlessRunner::Run();
    }
}

std::string LoadedScenes() {
    std::string names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (!names.empty())
            names += ", ";
        names += engine::SceneManager::GetSceneAt(i).name();
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    app::ClientOptions options;
    try {
        options = app::ClientOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s\n", e.what(), app::ClientOptions::Usage());
        return 2;
    }
    engine::Runtime runtime;
    engine::Application::SetDataPath(options.dataPath);
    if (!options.persistentDataPath.empty())
        engine::Application::SetPersistentDataPath(options.persistentDataPath);
    try {
        engine::Directory::CreateDirectory(engine::Application::persistentDataPath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The persistent data folder cannot be made: %s\n", e.what());
        return 1;
    }

    app::SetUpClient();
    engine::SceneManager::LoadScene(frontend::SceneNames::Init);
    RunUntil(options);

    std::printf("Loaded scenes: %s\n", LoadedScenes().c_str());
    engine::Application::Quit();
    runtime.Frame();
    return 0;
}
