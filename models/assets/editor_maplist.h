#pragma once

#include <string>

namespace ZOR::Mobile::GameModels {

// Authoring record of the map list editor; nothing reads it.
struct EditorMaplist {
    std::string mapName;
    std::string mapLoading;
    std::string mapBGM;
};

}  // namespace ZOR::Mobile::GameModels
