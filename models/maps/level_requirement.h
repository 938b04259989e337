#pragma once

#include <cstdint>

#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// Level condition of a map's entry requirements; Condition holds a value of Condition.
struct LevelRequirement {
    std::int32_t Condition = 0;
    std::int32_t LevelMin = 0;
    std::int32_t LevelMax = 0;

    // How the gate logic tests a player's level; unknown conditions are always met.
    bool IsMet(std::int32_t level) const;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("Condition", &LevelRequirement::Condition),
                          Member("LevelMin", &LevelRequirement::LevelMin),
                          Member("LevelMax", &LevelRequirement::LevelMax)};
    }
};

}  // namespace ZOR::Mobile::GameModels
