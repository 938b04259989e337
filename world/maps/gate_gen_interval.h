#pragma once

#include <cstdint>

#include "models/data/json_property.h"

namespace world {

// Extent of an authored gate's trigger: scaled to (max, 20, min) along x, y and z.
struct GateGenInterval {
    std::int32_t min = 0;
    std::int32_t max = 0;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("min", &GateGenInterval::min),
                          Member("max", &GateGenInterval::max)};
    }
};

}  // namespace world
