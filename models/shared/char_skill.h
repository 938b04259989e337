#pragma once

#include <cstdint>

#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One learned skill of a character.
struct CharSkill {
    ::ZOR::Mobile::GameModels::SNativeID SNativeID;
    std::uint16_t Level = 0;
};

}  // namespace ZOR::Mobile::GameModels
