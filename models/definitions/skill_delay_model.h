#pragma once

#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One running cool-down of a character.
struct SkillDelayModel {
    SNativeID Id;
    float Delay = 0.0f;  // seconds left
};

}  // namespace ZOR::Mobile::GameModels
