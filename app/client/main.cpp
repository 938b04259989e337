/*
 * Runs the client from the command line to exit. main reads the options, brings up the runtime and
 * its folders, registers scenes and templates, opens a window if it can, loads the first scene and
 * steps frames until a limit or a quit request. ViewPrinter reports what the player sees along the
 * way. The process ends with 2 for bad options, 1 when the persistent folder cannot be made and 0
 * after a normal run.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/client/client_options.h"
#include "app/client/client_setup.h"
#include "app/client/player_view.h"
#include "engine/core/headless_runner.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "engine/window/window_host.h"
#include "frontend/startup/scene_names.h"

namespace {

// Prints the player's view whenever it changes, a few times a second of real time.
class ViewPrinter {
public:
    void Frame() {
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        // The view is described at most once in 0.25 s: after a check at 1.00 the next comes at
        // 1.25 or later, however many frames run between.
        if (now < next_)
            return;
        next_ = now + 0.25;
        std::string view = app::DescribePlayerView();
        if (view != last_) {
            std::printf("%s\n", view.c_str());
            std::fflush(stdout);
            last_ = std::move(view);
        }
    }

private:
    double next_ = 0;
    std::string last_;
};

// A frame count takes precedence when seconds are given too; with neither, only a quit request
// ends the loop.
void RunUntil(const app::ClientOptions& options) {
    ViewPrinter printer;
    if (options.frames) {
        for (std::int64_t i = 0; i < *options.frames && !engine::Application::isQuitRequested();
             ++i) {
            engine::HeadlessRunner::Run(1);
            printer.Frame();
        }
    } else {
        // The limit is compared with the clock itself, not with the time since this loop began, so
        // what the clock already shows counts against it.
        while (
            !engine::Application::isQuitRequested() &&
            (!options.seconds || engine::Time::realtimeSinceStartupAsDouble() < *options.seconds)) {
            engine::HeadlessRunner::Run(1);
            printer.Frame();
        }
    }
}

// A window when asked for and a display exists; nullptr runs headless.
std::unique_ptr<engine::WindowHost> OpenWindow(const app::ClientOptions& options) {
    if (options.headless)
        return nullptr;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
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

    app::SetUpClient();
    auto window = OpenWindow(options);
    if (window)
        window->Attach();
    engine::SceneManager::LoadScene(frontend::SceneNames::Init);
    RunUntil(options);

    std::printf("Loaded scenes: %s\n", LoadedScenes().c_str());
    engine::Application::Quit();
    // One more frame runs after the quit request with the window still open; the window is then
    // released while the runtime is still alive.
    runtime.Frame();
    window.reset();
    return 0;
}
