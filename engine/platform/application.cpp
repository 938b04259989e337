/*
 * Gives static access to the application state of the current Runtime, so a runtime must exist
 * before any of these calls. Most functions only read or store a value there. Opening an address
 * goes through a check first, then to the stored opener or, without one, to a spawned desktop
 * handler.
 */
#include "engine/platform/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

extern char** environ;

namespace engine {
namespace {

ApplicationState& A() {
    return Runtime::Current().app;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

// Hands the address to the desktop's handler as one argument, without a shell.
void SystemOpen(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Error("No handler could open the address");
        return;
    }
    // The child must be waited for or it stays a zombie; a detached thread does so without
    // blocking the caller.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

// Stops one short of the end so that an option always has a value after it; an option given last
// is ignored. The inner increment skips the value, so it is not read as an option.
void Application::Init(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--data-path") {
            SetDataPath(argv[++i]);
        } else if (a == "--persistent-data-path") {
            SetPersistentDataPath(argv[++i]);
        }
    }
}

const std::string& Application::dataPath() {
    return A().dataPath;
}
void Application::SetDataPath(std::string path) {
    A().dataPath = std::move(path);
}
const std::string& Application::persistentDataPath() {
    return A().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    A().persistentDataPath = std::move(path);
}
const std::string& Application::version() {
    return A().version;
}
void Application::SetVersion(std::string version) {
    A().version = std::move(version);
}

void Application::Quit() {
    A().quitRequested = true;
}
bool Application::isQuitRequested() {
    return A().quitRequested;
}

int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates are all stored as -1.
    A().targetFrameRate = fps > 0 ? fps : -1;
}
bool Application::runInBackground() {
    return A().runInBackground;
}
void Application::SetRunInBackground(bool value) {
    A().runInBackground = value;
}

NetworkReachability Application::internetReachability() {
    return static_cast<NetworkReachability>(A().internetReachability);
}
void Application::SetInternetReachability(NetworkReachability value) {
    A().internetReachability = static_cast<int>(value);
}

bool Application::OpenURL(std::string_view url) {
    bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    // Refuses control characters, the space and delete. The unsigned cast lets bytes from 0x80 up
    // pass; as negative chars they would fall below 0x21.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x21 || c == 0x7f;
    });
    if (!web || !clean) {
        Log::Warning("Refused to open an address that is not a plain http or https address");
        return false;
    }
    std::string u(url);
    if (auto& opener = A().urlOpener) {
        opener(u);
    } else {
        SystemOpen(u);
    }
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    A().urlOpener = std::move(opener);
}

}  // namespace engine
