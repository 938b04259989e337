#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// One point condition of a map's entry requirements.
struct BasicPointRequirement {
    std::int32_t Condition = 0;
    std::int32_t Value = 0;
};

}  // namespace ZOR::Mobile::GameModels
