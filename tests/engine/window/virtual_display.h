#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace ZorTest {

inline bool XvfbInstalled() {
    const std::string program = "Xvfb";
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = rest.find(':', start);
        if (end == std::string::npos)
            end = rest.size();
        if (std::filesystem::exists(std::filesystem::path(rest.substr(start, end - start)) /
                                    program))
            return true;
        start = end + 1;
    }
    return false;
}

// Why a windowed run cannot happen here, or empty: Mesa's GL driver is not built with the
// sanitizers, and without Xvfb there is no display.
inline std::string WindowSkipReason() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return "the windowed back-end is not run under the sanitizers: Mesa's GL driver is not "
           "built with them";
#endif
#endif
    if (!XvfbInstalled())
        return "Xvfb is not installed (scripts/setup.sh installs it)";
    return "";
}

// An Xvfb server on a display it picks itself, for the length of a test.
class VirtualDisplay {
public:
    // Empty when the server did not come up within ten seconds.
    std::string Start() {
        int fds[2];
        if (pipe(fds) != 0)
            return "";
        std::string fd = std::to_string(fds[1]);
        const char* args[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                              "640x360x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        int spawned =
            posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        if (spawned == 0) {
            pollfd p{fds[0], POLLIN, 0};
            char c = 0;
            while (poll(&p, 1, 10'000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
                number += c;
        } else {
            pid_ = -1;
        }
        close(fds[0]);
        return number.empty() ? "" : ":" + number;
    }
    // Starts the server and points SDL's video at it and its sound at the dummy driver, so the
    // machine's own sound stays out; false when the server did not come up.
    bool StartForWindow() {
        const std::string display = Start();
        if (display.empty())
            return false;
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return true;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

}  // namespace ZorTest
