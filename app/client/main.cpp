#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/client/client_options.h"
#include "engine/core/headless_runner.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "engine/window/window_host.h"
#include "frontend/startup/front_end_scenes.h"
#include "frontend/startup/scene_names.h"
#include "ui/hud/hud_layout.h"
#include "world/scenes/map_scenes.h"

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

// A window when asked for and a display exists; nullptr runs headless.
std::unique_ptr<engine::WindowHost> OpenWindow(const app::ClientOptions& options) {
    if (options.headless)
        return nullptr;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::printf("No display: running headless\n");
        return nullptr;
    }
    auto window = engine::WindowHost::Open("Client", 1280, 720);
    if (!window)
        std::printf("The window did not open: running headless\n");
    return window;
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

    frontend::RegisterFrontEndScenes();
    world::MapScenes::RegisterFromData();
    ui::RegisterGameplayInterface();
    auto window = OpenWindow(options);
    if (window)
        window->Attach();
    engine::SceneManager::LoadScene(frontend::SceneNames::Init);
    RunUntil(options);

    std::printf("Loaded scenes: %s\n", LoadedScenes().c_str());
    engine::Application::Quit();
    runtime.Frame();
    window.reset();
    return 0;
}
