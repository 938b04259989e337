#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Kind of a world actor or object; selects the registry a target lives in.
#define ZOR_CROW_TYPE_MEMBERS(X) \
    X(CROWPC, 0)                 \
    X(CROWNPC, 1)                \
    X(CROWMOB, 2)                \
    X(CROWITEM, 3)               \
    X(CROWMONEY, 4)              \
    X(CROWPET, 5)                \
    X(CROWSUMMON, 6)             \
    X(CROWMATERIAL, 7)           \
    X(CROWZONENAME, 8)           \
    X(CROWGATENAME, 9)
ZOR_DEFINE_ENUM(CrowType, std::int16_t, ZOR_CROW_TYPE_MEMBERS)

// A set of crow kinds; bit n stands for the CrowType of value n.
#define ZOR_CROW_TYPE_EX_MEMBERS(X) \
    X(CROW_EX_PC, 1)                \
    X(CROW_EX_NPC, 2)               \
    X(CROW_EX_MOB, 4)               \
    X(CROW_EX_ITEM, 8)              \
    X(CROW_EX_MONEY, 16)            \
    X(CROW_EX_PET, 32)              \
    X(CROW_EX_SUMMON, 64)           \
    X(CROW_EX_MATERIAL, 128)        \
    X(CROW_EX_ALL, 255)
ZOR_DEFINE_ENUM(CrowTypeEx, std::uint16_t, ZOR_CROW_TYPE_EX_MEMBERS)
ZOR_ENUM_BITSET(CrowTypeEx)

// What a monster does at a patrol point.
#define ZOR_CROW_ACTION_MEMBERS(X) \
    X(EMACTION_MOVE, 0)            \
    X(EMACTION_ACTSTAY, 1)
ZOR_DEFINE_ENUM(CrowAction, std::uint8_t, ZOR_CROW_ACTION_MEMBERS)

// Trigger of a monster behaviour pattern.
#define ZOR_CROW_ACT_UP_MEMBERS(X) \
    X(EMCROWACT_UP_IDLE, 0)        \
    X(EMCROWACT_UP_FIRSTSTRIKE, 1) \
    X(EMCROWACT_UP_LOWLEVEL, 2)    \
    X(EMCROWACT_UP_LOWHP, 3)       \
    X(EMCROWACT_UP_BRIGHT, 4)      \
    X(EMCROWACT_UP_DARK, 5)        \
    X(EMCROWACT_UP_BLOW, 6)        \
    X(EMCROWACT_UP_ARMER, 7)       \
    X(EMCROWACT_UP_RUNNER, 8)      \
    X(EMCROWACT_UP_ESCAPE, 9)      \
    X(EMCROWACT_UP_NSIZE, 10)
ZOR_DEFINE_ENUM(CrowActUp, std::uint8_t, ZOR_CROW_ACT_UP_MEMBERS)

// Control flags of a monster (bit set).
#define ZOR_MOB_CONTROL_ENUM_MEMBERS(X) \
    X(EMTARGET, 1)                      \
    X(EMATTACKABLE, 2)                  \
    X(EMTRACING, 4)                     \
    X(EMSTAY, 8)                        \
    X(EMPREORDER, 256)
ZOR_DEFINE_ENUM(MobControlEnum, std::int16_t, ZOR_MOB_CONTROL_ENUM_MEMBERS)
ZOR_ENUM_BITSET(MobControlEnum)

// How a monster reacts.
#define ZOR_MOB_REACTION_ENUM_MEMBERS(X) \
    X(EMREACT_NUNE, 0)                   \
    X(EMREACT_ATTACK, 1)                 \
    X(EMREACT_SKILL, 2)
ZOR_DEFINE_ENUM(MobReactionEnum, std::uint8_t, ZOR_MOB_REACTION_ENUM_MEMBERS)

// Kind of an NPC.
#define ZOR_NPC_TYPE_MEMBERS(X) \
    X(NormalNPC, 0)             \
    X(PostBox, 1)               \
    X(EventTower, 2)            \
    X(GamblingGame, 3)
ZOR_DEFINE_ENUM(NpcType, std::uint8_t, ZOR_NPC_TYPE_MEMBERS)

// Pet kind of a crow definition.
#define ZOR_PET_TYPE_MEMBERS(X) \
    X(TypeASiberianHusky, 0)    \
    X(TypeBTurtle, 1)           \
    X(TypeCWhiteBabyTiger, 2)
ZOR_DEFINE_ENUM(PetType, std::uint8_t, ZOR_PET_TYPE_MEMBERS)

// Summon kind of a crow definition.
#define ZOR_SUMMON_TYPE_MEMBERS(X) \
    X(SummonTypeA, 0)              \
    X(SummonTypeB, 1)              \
    X(SummonTypeC, 2)              \
    X(SummonTypeD, 3)
ZOR_DEFINE_ENUM(SummonType, std::uint8_t, ZOR_SUMMON_TYPE_MEMBERS)

// Reach of a monster attack.
#define ZOR_RANGE_TYPE_MEMBERS(X) \
    X(ShortRange, 0)              \
    X(LongRange, 1)
ZOR_DEFINE_ENUM(RangeType, std::uint8_t, ZOR_RANGE_TYPE_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
