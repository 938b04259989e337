#pragma once

#include "models/enums/skill_enums.h"

namespace ZOR::Mobile::GameModels {

// One impact of an active skill effect.
struct SkillFactImpacts {
    Enumerators::SkillImpactAddOnEnum AddOn = Enumerators::SkillImpactAddOnEnum::EMIMPACTA_NONE;
    float AddOnVar = 0.0f;
};

}  // namespace ZOR::Mobile::GameModels
