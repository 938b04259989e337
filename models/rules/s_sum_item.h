/*
 * A plain set of totals that start at zero, so items can be added one after another. The members
 * follow the arithmetic of their own types, which differ at their limits.
 */
#pragma once

#include <cstdint>

#include "models/shared/char_stats.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"

namespace ZOR::Mobile::GameModels {

// Bonuses of the equipped items.
struct SSumItem {
    PAData Damage;
    std::int32_t Defense = 0;
    std::int32_t AvoidRate = 0;
    std::int32_t HitRate = 0;
    std::int32_t HP = 0;
    std::int32_t MP = 0;
    std::int32_t SP = 0;
    float IncreaseRateHP = 0.0f;
    float IncreaseRateMP = 0.0f;
    float IncreaseRateSP = 0.0f;
    float IncreaseHP = 0.0f;
    float IncreaseMP = 0.0f;
    float IncreaseSP = 0.0f;
    // Adding stats wraps at 16 bits: 65535 + 1 gives 0.
    CharStats Stats;
    // Adding resistances throws instead of wrapping: 200 + 100 in one component exceeds 255 and
    // raises std::overflow_error.
    GameModels::Resistance Resistance;
    std::int32_t PA = 0;
    std::int32_t SA = 0;
    std::int32_t MA = 0;
    float IncreaseRateMoveSpeed = 0.0f;
    float IncreaseRateAttackSpeed = 0.0f;
    float IncreaseRateCritical = 0.0f;
    float IncreaseRateCrushingBlow = 0.0f;
    float IncreaseMoveSpeed = 0.0f;
    float IncreaseAttackSpeed = 0.0f;
    float IncreaseCritical = 0.0f;
    float IncreaseCrushingBlow = 0.0f;
    std::int32_t HPPotionRate = 0;
    std::int32_t MPPotionRate = 0;
    std::int32_t SPPotionRate = 0;
    float RateHitPer = 0.0f;
    float RateAvoidPer = 0.0f;
};

}  // namespace ZOR::Mobile::GameModels
