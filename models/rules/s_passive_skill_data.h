#pragma once

#include <cstdint>
#include <optional>

#include "models/definitions/damage_spec.h"
#include "models/shared/resistance.h"

namespace ZOR::Mobile::GameModels {

// Bonuses of the learned passive skills; also sent about other players.
struct SPassiveSkillData {
    std::int32_t hP = 0;
    std::int32_t mP = 0;
    std::int32_t sP = 0;
    std::int32_t damage = 0;
    std::int32_t defense = 0;
    std::int32_t hit = 0;
    std::int32_t avoid = 0;
    std::int32_t pierce = 0;
    float targetRange = 0.0f;
    float moveVelocity = 0.0f;
    float attackVelocity = 0.0f;
    float skillDelay = 0.0f;
    float increaseRateHP = 0.0f;
    float increaseRateMP = 0.0f;
    float increaseRateSP = 0.0f;
    float damageRate = 0.0f;
    float defenseRate = 0.0f;
    // Absent when the server sent nil; a new record holds a blank one.
    std::optional<GameModels::DamageSpec> damageSpec = GameModels::DamageSpec();
    std::int32_t pA = 0;
    std::int32_t sA = 0;
    std::int32_t mA = 0;
    float hPRate = 0.0f;
    float mPRate = 0.0f;
    float sPRate = 0.0f;
    Resistance sumResist;
    float sumSkillAttackRange = 0.0f;
    float sumSkillApplyRange = 0.0f;
};

}  // namespace ZOR::Mobile::GameModels
