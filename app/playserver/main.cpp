/*
 * Runs the play server as a console program. The arguments are parsed first; then one PlayServer
 * lives inside the second try block while the main thread polls a stop flag and an optional time
 * limit. Leaving that block destroys the server. The exit code is 2 for bad arguments, 1 for a
 * failure while running and 0 for a normal stop.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "app/playserver/play_server.h"
#include "app/playserver/play_server_options.h"

namespace {

// Set by the signal handler and polled by the loop in main; this is a type the language lets a
// handler write.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    app::PlayServerOptions options;
    try {
        options = app::PlayServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s\n", e.what(), app::PlayServerOptions::Usage());
        return 2;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    try {
        app::PlayServer server(options.server, [](const std::string& line) {
            std::printf("[playserver] %s\n", line.c_str());
            std::fflush(stdout);
        });
        if (!options.clientData.empty())
            server.WriteClientData(options.server.dataPath, options.clientData);
        std::printf("[playserver] Account web API: %s\n",
                    server.ApiUrl(app::PlayServer::ApiBase).c_str());
        std::printf("[playserver] Game server: 127.0.0.1:%u\n",
                    static_cast<unsigned>(server.gamePort()));
        if (!options.clientData.empty())
            std::printf("[playserver] Client data: %s\n", options.clientData.c_str());
        std::printf("[playserver] Ready\n");
        // Flushed by hand, since output to a pipe is buffered and a program waiting for the line
        // would not see it yet.
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        while (!stopRequested) {
            if (options.seconds &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
                    *options.seconds)
                break;
            // A stop request or the time limit is noticed on the next pass, so about 100 ms late
            // at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::printf("[playserver] Stopping\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The play server cannot run: %s\n", e.what());
        return 1;
    }
    return 0;
}
