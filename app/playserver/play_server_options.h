#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/playserver/play_server.h"

namespace app {

// The play server program's command line.
struct PlayServerOptions {
    // The ports the shipped data folder names, so the client finds the server unchanged.
    static constexpr int DefaultApiPort = 8080;
    static constexpr int DefaultGamePort = 55334;

    PlayServer::Options server;
    std::string clientData;  // where to write a client data folder pointing here; empty: none
    std::optional<double> seconds;

    // Throws std::invalid_argument with the text to show.
    static PlayServerOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace app
