#pragma once

#include <cstdint>
#include <string>

#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// A gate's number within its map and its name.
struct GateData {
    std::uint8_t GateID = 0;
    std::string GateName;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("GateID", &GateData::GateID),
                          Member("GateName", &GateData::GateName)};
    }
};

}  // namespace ZOR::Mobile::GameModels
