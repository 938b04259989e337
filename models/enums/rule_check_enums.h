/*
 * Holds the result codes of three rule checks: attacking, using a skill and learning a skill. In
 * each list 0 means the check passed, and the other values name the reason or the case that was
 * found. The lists are X-macros expanded by ZOR_DEFINE_ENUM, which also receives the underlying
 * type. The two skill lists need at least 16 bits, because their catch-all 999 does not fit in a
 * byte.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Result of the attack gate.
#define ZOR_ATTACK_CHECK_ENUM_MEMBERS(X) \
    X(EMBEGINA_OK, 0)                    \
    X(EMBEGINA_SP, 1)                    \
    X(EMBEGINA_ARROW, 2)                 \
    X(EMBEGINA_BULLET, 3)
// EMBEGINA_OK is the only zero here, so a test for success has to compare with it; read as a truth
// value, the result would be the wrong way round. The type is 32 bits wide, while the two skill
// results below take 16, which matters wherever the raw numbers are stored side by side.
ZOR_DEFINE_ENUM(AttackCheckEnum, std::int32_t, ZOR_ATTACK_CHECK_ENUM_MEMBERS)

// Result of the skill gate; 999 is the catch-all.
#define ZOR_SKILL_CHECK_ENUM_MEMBERS(X) \
    X(EMSKILL_OK, 0)                    \
    X(EMSKILL_NOTLEARN, 1)              \
    X(EMSKILL_DELAYTIME, 2)             \
    X(EMSKILL_NOTITEM, 3)               \
    X(EMSKILL_NOTARROW, 4)              \
    X(EMSKILL_NOTCHARM, 5)              \
    X(EMSKILL_NOTHP, 6)                 \
    X(EMSKILL_NOTMP, 7)                 \
    X(EMSKILL_NOTSP, 8)                 \
    X(EMSKILL_NOTEXP, 9)                \
    X(EMSKILL_NOTREBIRTH, 10)           \
    X(EMSKILL_NOTCP, 11)                \
    X(EMSKILL_NOTBULLET, 12)            \
    X(EMSKILL_PROHIBIT, 13)             \
    X(EMSKILL_UNKNOWN, 999)
ZOR_DEFINE_ENUM(SkillCheckEnum, std::uint16_t, ZOR_SKILL_CHECK_ENUM_MEMBERS)

// Result of the skill-learning check; 999 is the catch-all.
#define ZOR_SKILL_LEARN_CHECK_ENUM_MEMBERS(X) \
    X(EMSKILL_LEARN_OK, 0)                    \
    X(EMSKILL_LEARN_MAX, 1)                   \
    X(EMSKILL_LEARN_NOTTERM, 2)               \
    X(EMSKILL_LEARN_NOTCLASS, 3)              \
    X(EMSKILL_LEARN_NOTBRIGHT, 4)             \
    X(EMSKILL_LEARN_ALREADY, 5)               \
    X(EMSKILL_LEARN_TJ, 6)                    \
    X(EMSKILL_LEARN_UNKNOWN, 999)
ZOR_DEFINE_ENUM(SkillLearnCheckEnum, std::uint16_t, ZOR_SKILL_LEARN_CHECK_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
