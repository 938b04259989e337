#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The client program's command line.
struct ClientOptions {
    std::string dataPath = "data";
    std::string persistentDataPath;  // empty: the user's data folder
    bool headless = false;           // a window when a display exists
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;

    // Throws std::invalid_argument with the text to show.
    static ClientOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace app
