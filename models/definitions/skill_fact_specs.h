#pragma once

#include <cstdint>

#include "models/enums/skill_enums.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One special effect of an active skill effect.
struct SkillFactSpecs {
    ::ZOR::Mobile::GameModels::SNativeID SNativeID;
    Enumerators::SkillSpecAddOnEnum Spec = Enumerators::SkillSpecAddOnEnum::EMSPECA_NULL;
    std::uint32_t SpecFlag = 0;
    float SpecVar1 = 0.0f;
    float SpecVar2 = 0.0f;
};

}  // namespace ZOR::Mobile::GameModels
