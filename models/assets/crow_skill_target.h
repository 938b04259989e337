#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::GameModels {

// Whom a monster definition's skill targets.
#define ZOR_CROW_SKILL_TARGET_MEMBERS(X) \
    X(SkillTargetOur, 0)                 \
    X(SkillTargetEnemy, 1)
ZOR_DEFINE_ENUM(CrowSkillTarget, std::int32_t, ZOR_CROW_SKILL_TARGET_MEMBERS)

}  // namespace ZOR::Mobile::GameModels
