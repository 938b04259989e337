#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Lasting status effect a skill or item inflicts; EMBLOW_MULTI and EMBLOW_SINGLE are markers.
#define ZOR_STATE_BLOW_ENUM_MEMBERS(X) \
    X(EMBLOW_NONE, 0)                  \
    X(EMBLOW_NUMB, 1)                  \
    X(EMBLOW_STUN, 2)                  \
    X(EMBLOW_STONE, 3)                 \
    X(EMBLOW_BURN, 4)                  \
    X(EMBLOW_FROZEN, 5)                \
    X(EMBLOW_MAD, 6)                   \
    X(EMBLOW_POISON, 7)                \
    X(EMBLOW_CURSE, 8)                 \
    X(EMBLOW_SIZE, 9)                  \
    X(EMBLOW_MULTI, 4)                 \
    X(EMBLOW_SINGLE, 5)
ZOR_DEFINE_ENUM(StateBlowEnum, std::uint8_t, ZOR_STATE_BLOW_ENUM_MEMBERS)

// The disorder a state blow amounts to, one bit each.
#define ZOR_DISORDER_ENUM_MEMBERS(X) \
    X(DIS_NULL, 0)                   \
    X(DIS_NUMB, 1)                   \
    X(DIS_STUN, 2)                   \
    X(DIS_STONE, 4)                  \
    X(DIS_BURN, 8)                   \
    X(DIS_FROZEN, 16)                \
    X(DIS_MAD, 32)                   \
    X(DIS_POISON, 64)                \
    X(DIS_CURSE, 128)                \
    X(DIS_ALL, 255)
ZOR_DEFINE_ENUM(DisorderEnum, std::int32_t, ZOR_DISORDER_ENUM_MEMBERS)
ZOR_ENUM_BITSET(DisorderEnum)

// Element of a skill effect and index of a resistance lookup.
#define ZOR_ELEMENT_ENUM_MEMBERS(X) \
    X(EMELEMENT_SPIRIT, 0)          \
    X(EMELEMENT_FIRE, 1)            \
    X(EMELEMENT_ICE, 2)             \
    X(EMELEMENT_ELECTRIC, 3)        \
    X(EMELEMENT_POISON, 4)          \
    X(EMELEMENT_STONE, 5)           \
    X(EMELEMENT_MAD, 6)             \
    X(EMELEMENT_STUN, 7)            \
    X(EMELEMENT_CURSE, 8)           \
    X(EMELEMENT_ARM, 9)             \
    X(EMELEMENT_MAXNUM2, 10)        \
    X(EMELEMENT_OLDMAX, 5)          \
    X(EMELEMENT_MAXNUM, 9)
ZOR_DEFINE_ENUM(ElementEnum, std::uint8_t, ZOR_ELEMENT_ENUM_MEMBERS)

// Light or dark alignment.
#define ZOR_BRIGHT_ENUM_MEMBERS(X) \
    X(LightGood, 0)                \
    X(DarkEvil, 1)                 \
    X(BothNeutral, 2)
ZOR_DEFINE_ENUM(BrightEnum, std::int16_t, ZOR_BRIGHT_ENUM_MEMBERS)

// Alignment advantage fed into the hit rate.
#define ZOR_BRIGHT_FBENUM_MEMBERS(X) \
    X(BFB_DIS, 0)                    \
    X(BFB_AVER, 1)                   \
    X(BFB_ADV, 2)                    \
    X(BFB_SIZE, 3)
ZOR_DEFINE_ENUM(BrightFBEnum, std::int32_t, ZOR_BRIGHT_FBENUM_MEMBERS)

// The group a rule applies to.
#define ZOR_GROUP_ENUM_MEMBERS(X) \
    X(EMGROUP_ONE, 0)             \
    X(EMGROUP_PARTY, 1)           \
    X(EMGROUP_GUILD, 2)           \
    X(EMGROUP_NSIZE, 3)
ZOR_DEFINE_ENUM(GroupEnum, std::uint8_t, ZOR_GROUP_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
