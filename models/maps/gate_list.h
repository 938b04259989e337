#pragma once

#include <vector>

#include "models/data/json_property.h"
#include "models/maps/gate.h"

namespace ZOR::Mobile::GameModels {

// The gates of a level file.
struct GateList {
    std::vector<Gate> EditGate;

    static auto JsonProperties() {
        return std::tuple{Json::Member("EditGate", &GateList::EditGate)};
    }
};

}  // namespace ZOR::Mobile::GameModels
