#pragma once

#include <cstdint>
#include <string>

#include "models/data/json_property.h"

namespace world {

// Number and name of an authored gate.
struct GateInfo {
    std::int32_t gateID = 0;
    std::string gateName;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("gateID", &GateInfo::gateID),
                          Member("gateName", &GateInfo::gateName)};
    }
};

}  // namespace world
