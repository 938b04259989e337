/*
 * Defines the vocabulary that describes a skill: its family, role, action, delivery, area, side,
 * target, required weapon and effects. Each list is an X-macro expanded by ZOR_DEFINE_ENUM with
 * its own underlying type. The lists number from 0 and end in a size entry that is a bound, not a
 * real choice. NORMAL and SIZE occur in more than one list, which works only with scoped enums.
 * Similar names carry different numbers across lists: EMFOR_VARHP is 3 but EMIMPACTA_VARHP is 5,
 * so raw values must not pass from one enum to another.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Skill families.
#define ZOR_SKILL_CLASS_ENUM_MEMBERS(X) \
    X(EMSKILL_BRAWLER_01, 0)            \
    X(EMSKILL_BRAWLER_02, 1)            \
    X(EMSKILL_BRAWLER_03, 2)            \
    X(EMSKILL_BRAWLER_04, 3)            \
    X(EMSKILL_SWORDSMAN_01, 4)          \
    X(EMSKILL_SWORDSMAN_02, 5)          \
    X(EMSKILL_SWORDSMAN_03, 6)          \
    X(EMSKILL_SWORDSMAN_04, 7)          \
    X(EMSKILL_ARCHER_01, 8)             \
    X(EMSKILL_ARCHER_02, 9)             \
    X(EMSKILL_ARCHER_03, 10)            \
    X(EMSKILL_ARCHER_04, 11)            \
    X(EMSKILL_SHAMAN_01, 12)            \
    X(EMSKILL_SHAMAN_02, 13)            \
    X(EMSKILL_SHAMAN_03, 14)            \
    X(EMSKILL_SHAMAN_04, 15)            \
    X(EMSKILL_NPC_01, 16)               \
    X(EMSKILL_NPC_02, 17)               \
    X(EMSKILL_NPC_03, 18)               \
    X(EMSKILL_NPC_04, 19)               \
    X(EMSKILL_NPC_05, 20)               \
    X(EMSKILL_NPC_06, 21)               \
    X(EMSKILL_NPC_07, 22)               \
    X(EMSKILL_NPC_08, 23)               \
    X(EMSKILL_NPC_09, 24)               \
    X(EMSKILL_NPC_10, 25)               \
    X(EMSKILL_PET, 26)                  \
    X(EMSKILL_NPC_12, 27)               \
    X(EMSKILL_NPC_13, 28)               \
    X(EMSKILL_NPC_14, 29)               \
    X(EMSKILL_EXTREME_01, 30)           \
    X(EMSKILL_EXTREME_02, 31)           \
    X(EMSKILL_EXTREME_03, 32)           \
    X(EMSKILL_EXTREME_04, 33)           \
    X(EMSKILL_NPC_19, 34)               \
    X(EMSKILL_NPC_20, 35)               \
    X(EMSKILL_GUNNER_01, 36)            \
    X(EMSKILL_GUNNER_02, 37)            \
    X(EMSKILL_GUNNER_03, 38)            \
    X(EMSKILL_GUNNER_04, 39)            \
    X(EMSKILL_FOOD, 40)                 \
    X(EMSKILL_SUMMON, 41)               \
    X(EMSKILL_TRICKER_ANIMAL, 42)       \
    X(EMSKILL_ASSASSIN_01, 43)          \
    X(EMSKILL_ASSASSIN_02, 44)          \
    X(EMSKILL_ASSASSIN_03, 45)          \
    X(EMSKILL_ASSASSIN_04, 46)          \
    X(EMSKILL_ETC_01, 47)               \
    X(EMSKILL_ETC_02, 48)               \
    X(EMSKILL_ETC_03, 49)               \
    X(EMSKILL_ETC_04, 50)               \
    X(EMSKILL_CTF, 51)                  \
    X(EMSKILL_EVENT, 52)                \
    X(EMSKILL_ETC, 53)                  \
    X(EMSKILL_TEST, 54)                 \
    X(EMSKILL_TRICKER_MULTI, 55)        \
    X(EMSKILL_TRICKER_01, 56)           \
    X(EMSKILL_TRICKER_02, 57)           \
    X(EMSKILL_TRICKER_03, 58)           \
    X(EMSKILL_TRICKER_04, 59)           \
    X(EMSKILLCLASS_NSIZE, 60)           \
    X(EMSKILL_PC_CLASSNUM, 6)
// The families run from 0 to 59 without a gap, and EMSKILLCLASS_NSIZE is 60, one past the last.
// EMSKILL_PC_CLASSNUM is a count placed in the same list: its 6 equals EMSKILL_SWORDSMAN_03, so a
// switch cannot have a case for both. The four numbered families of a class are adjacent, but the
// classes are not: the shaman ends at 15, the gunner starts at 36, the assassin at 43 and the
// numbered tricker families at 56. A range test therefore has to be made per class. A new family
// needs the bound moved up with it.
ZOR_DEFINE_ENUM(SkillClassEnum, std::uint16_t, ZOR_SKILL_CLASS_ENUM_MEMBERS)

// Active or passive skill.
#define ZOR_SKILL_ROLE_ENUM_MEMBERS(X) \
    X(NORMAL, 0)                       \
    X(PASSIVE, 1)                      \
    X(SIZE, 2)
ZOR_DEFINE_ENUM(SkillRoleEnum, std::uint8_t, ZOR_SKILL_ROLE_ENUM_MEMBERS)

// Kind of skill action.
#define ZOR_SKILL_ACTION_ENUM_MEMBERS(X) \
    X(NORMAL, 0)                         \
    X(BUFF, 1)                           \
    X(DEBUFF, 2)                         \
    X(LIMIT, 3)                          \
    X(SIZE, 4)
ZOR_DEFINE_ENUM(SkillActionEnum, std::uint8_t, ZOR_SKILL_ACTION_ENUM_MEMBERS)

// How a skill is delivered.
#define ZOR_SKILL_APPLY_ENUM_MEMBERS(X) \
    X(PHY_SHORT, 0)                     \
    X(PHY_LONG, 1)                      \
    X(MAGIC, 2)                         \
    X(SIZE, 3)
ZOR_DEFINE_ENUM(SkillApplyEnum, std::uint8_t, ZOR_SKILL_APPLY_ENUM_MEMBERS)

// Area of a skill.
#define ZOR_SKILL_AREA_ENUM_MEMBERS(X) \
    X(SELF, 0)                         \
    X(ZONE, 1)                         \
    X(KEEP_ZONE, 2)                    \
    X(FANWIZE, 3)                      \
    X(SIZE, 4)
ZOR_DEFINE_ENUM(SkillAreaEnum, std::uint8_t, ZOR_SKILL_AREA_ENUM_MEMBERS)

// The side a skill acts on.
#define ZOR_SKILL_SIDE_ENUM_MEMBERS(X) \
    X(OUR, 0)                          \
    X(ENEMY, 1)                        \
    X(ANYBODY, 2)                      \
    X(SIZE, 3)
ZOR_DEFINE_ENUM(SkillSideEnum, std::uint8_t, ZOR_SKILL_SIDE_ENUM_MEMBERS)

// How a skill or monster attack picks its target.
#define ZOR_SKILL_TARGET_ENUM_MEMBERS(X) \
    X(TAR_SELF, 0)                       \
    X(TAR_SPEC, 1)                       \
    X(TAR_SELF_TOSPEC, 2)                \
    X(TAR_ZONE, 3)                       \
    X(TAR_SPECIFIC, 4)                   \
    X(TAR_SIZE, 5)
ZOR_DEFINE_ENUM(SkillTargetEnum, std::uint8_t, ZOR_SKILL_TARGET_ENUM_MEMBERS)

// Weapon kind a skill needs in a hand; shown to the player by name.
#define ZOR_SKILL_ATTACK_TYPE_ENUM_MEMBERS(X) \
    X(SKILLATT_NOTHING, 0)                    \
    X(SKILLATT_SWORD, 1)                      \
    X(SKILLATT_BLADE, 2)                      \
    X(SKILLATT_SWORDBLADE, 3)                 \
    X(SKILLATT_DAGGER, 4)                     \
    X(SKILLATT_SPEAR, 5)                      \
    X(SKILLATT_STICK, 6)                      \
    X(SKILLATT_GAUNT, 7)                      \
    X(SKILLATT_BOW, 8)                        \
    X(SKILLATT_THROW, 9)                      \
    X(SKILLATT_GUN, 10)                       \
    X(SKILLATT_RAILGUN, 11)                   \
    X(SKILLATT_PORTALGUN, 12)                 \
    X(SKILLATT_SHOTGUN, 13)                   \
    X(SKILLATT_RAILPORTALGUN, 14)             \
    X(SKILLATT_SCYTHE, 15)                    \
    X(SKILLATT_DUALSPEAR, 16)                 \
    X(SKILLATT_SHURIKEN, 17)                  \
    X(SKILLATT_NOCARE, 18)                    \
    X(SKILLATT_NSIZE, 18)
ZOR_DEFINE_ENUM(SkillAttackTypeEnum, std::int32_t, ZOR_SKILL_ATTACK_TYPE_ENUM_MEMBERS)

// Basic effect type of a skill.
#define ZOR_SKILL_EMTYPES_ENUM_MEMBERS(X) \
    X(EMFOR_HP, 0)                        \
    X(EMFOR_MP, 1)                        \
    X(EMFOR_SP, 2)                        \
    X(EMFOR_VARHP, 3)                     \
    X(EMFOR_VARMP, 4)                     \
    X(EMFOR_VARSP, 5)                     \
    X(EMFOR_DEFENSE, 6)                   \
    X(EMFOR_CURE, 7)                      \
    X(EMFOR_HITRATE, 8)                   \
    X(EMFOR_AVOIDRATE, 9)                 \
    X(EMFOR_VARAP, 10)                    \
    X(EMFOR_VARDAMAGE, 11)                \
    X(EMFOR_VARDEFENSE, 12)               \
    X(EMFOR_PA, 13)                       \
    X(EMFOR_SA, 14)                       \
    X(EMFOR_MA, 15)                       \
    X(EMFOR_HP_RATE, 16)                  \
    X(EMFOR_MP_RATE, 17)                  \
    X(EMFOR_SP_RATE, 18)                  \
    X(EMFOR_PET_GETALLITEMS, 19)          \
    X(EMFOR_PET_GETRAREITEMS, 20)         \
    X(EMFOR_PET_GETPOTIONS, 21)           \
    X(EMFOR_PET_GETMONEY, 22)             \
    X(EMFOR_PET_GETSTONE, 23)             \
    X(EMFOR_PET_HEAL, 24)                 \
    X(EMFOR_PET_SUPPROT, 25)              \
    X(EMFOR_PET_BACKUP_ATK, 26)           \
    X(EMFOR_PET_BACKUP_DEF, 27)           \
    X(EMFOR_PET_AUTOMEDISON, 28)          \
    X(EMFOR_PET_PROTECTITEMS, 29)         \
    X(EMFOR_RESIST, 30)                   \
    X(EMFOR_SUMMONTIME, 31)               \
    X(FOR_TYPE_SIZE, 32)
ZOR_DEFINE_ENUM(SkillEMTypesEnum, std::int32_t, ZOR_SKILL_EMTYPES_ENUM_MEMBERS)

// Kind of one impact of a skill.
#define ZOR_SKILL_IMPACT_ADD_ON_ENUM_MEMBERS(X) \
    X(EMIMPACTA_NONE, 0)                        \
    X(EMIMPACTA_HITRATE, 1)                     \
    X(EMIMPACTA_AVOIDRATE, 2)                   \
    X(EMIMPACTA_DAMAGE, 3)                      \
    X(EMIMPACTA_DEFENSE, 4)                     \
    X(EMIMPACTA_VARHP, 5)                       \
    X(EMIMPACTA_VARMP, 6)                       \
    X(EMIMPACTA_VARSP, 7)                       \
    X(EMIMPACTA_VARAP, 8)                       \
    X(EMIMPACTA_DAMAGE_RATE, 9)                 \
    X(EMIMPACTA_DEFENSE_RATE, 10)               \
    X(EMIMPACTA_PA, 11)                         \
    X(EMIMPACTA_SA, 12)                         \
    X(EMIMPACTA_MA, 13)                         \
    X(EMIMPACTA_HP_RATE, 14)                    \
    X(EMIMPACTA_MP_RATE, 15)                    \
    X(EMIMPACTA_SP_RATE, 16)                    \
    X(EMIMPACTA_RESIST, 17)                     \
    X(EMIMPACTA_CHANGESTATS, 18)                \
    X(EMIMPACTA_HP_RECOVERY_VAR, 19)            \
    X(EMIMPACTA_MP_RECOVERY_VAR, 20)            \
    X(EMIMPACTA_SP_RECOVERY_VAR, 21)            \
    X(EMIMPACTA_CP_RECOVERY_VAR, 22)            \
    X(EMIMPACTA_CP_AUTO_VAR, 23)                \
    X(EIMPACTA_SIZE, 24)
ZOR_DEFINE_ENUM(SkillImpactAddOnEnum, std::int32_t, ZOR_SKILL_IMPACT_ADD_ON_ENUM_MEMBERS)

// Kind of one special effect of a skill.
#define ZOR_SKILL_SPEC_ADD_ON_ENUM_MEMBERS(X) \
    X(EMSPECA_NULL, 0)                        \
    X(EMSPECA_PUSHPULL, 1)                    \
    X(EMSPECA_REFDAMAGE, 2)                   \
    X(EMSPECA_REBIRTH, 3)                     \
    X(EMSPECA_HP_GATHER, 4)                   \
    X(EMSPECA_MP_GATHER, 5)                   \
    X(EMSPECA_SP_GATHER, 6)                   \
    X(EMSPECA_HP_DIV, 7)                      \
    X(EMSPECA_MP_DIV, 8)                      \
    X(EMSPECA_SP_DIV, 9)                      \
    X(EMSPECA_NONBLOW, 10)                    \
    X(EMSPECA_RECBLOW, 11)                    \
    X(EMSPECA_PIERCE, 12)                     \
    X(EMSPECA_TARRANGE, 13)                   \
    X(EMSPECA_MOVEVELO, 14)                   \
    X(EMSPECA_ONWARD, 15)                     \
    X(EMSPECA_INVISIBLE, 16)                  \
    X(EMSPECA_RECVISIBLE, 17)                 \
    X(EMSPECA_ATTACKVELO, 18)                 \
    X(EMSPECA_SKILLDELAY, 19)                 \
    X(EMSPECA_CRUSHING_BLOW, 20)              \
    X(EMSPECA_PSY_DAMAGE_REDUCE, 21)          \
    X(EMSPECA_MAGIC_DAMAGE_REDUCE, 22)        \
    X(EMSPECA_PSY_DAMAGE_REFLECTION, 23)      \
    X(EMSPECA_MAGIC_DAMAGE_REFLECTION, 24)    \
    X(EMSPECA_BUFF_REMOVE, 25)                \
    X(EMSPECA_STUN, 26)                       \
    X(EMSPECA_DEFENSE_SKILL_ACTIVE, 27)       \
    X(EMSPECA_PULL, 28)                       \
    X(EMSPECA_PUSH, 29)                       \
    X(EMSPECA_CONTINUOUS_DAMAGE, 30)          \
    X(EMSPECA_CURSE, 31)                      \
    X(EMSPECA_CHANGE_ATTACK_RANGE, 32)        \
    X(EMSPECA_CHANGE_APPLY_RANGE, 33)         \
    X(EMSPECA_PROHIBIT_POTION, 34)            \
    X(EMSPECA_PROHIBIT_SKILL, 35)             \
    X(EMSPECA_IGNORE_DAMAGE, 36)              \
    X(EMSPECA_ITEMDROP_RATE, 37)              \
    X(EMSPECA_MONEYDROP_RATE, 38)             \
    X(EMSPECA_GETEXP_RATE, 39)                \
    X(EMSPECA_TALK_TO_NPC, 40)                \
    X(EMSPECA_SPECIAL_ITEM_DROP, 41)          \
    X(EMSPECA_TELEPORT, 42)                   \
    X(EMSPECA_POSITION_SHIFT, 43)             \
    X(EMSPECA_ENHANCEMENT, 44)                \
    X(EMSPECA_ILLUSION, 45)                   \
    X(EMSPECA_VEHICLE_OFF, 46)                \
    X(EMSPECA_DURATION_CHANGE, 47)            \
    X(EMSPECA_STIGMA, 48)                     \
    X(EMSPECA_TRANSFORM, 49)                  \
    X(EMSPECA_EFFECT_DURATION, 50)            \
    X(EMSPECA_DAMAGE_LOOP, 51)                \
    X(EMSPECA_PET_OFF, 52)                    \
    X(EMSPECA_IMMUNE, 53)                     \
    X(EMSPECA_HOSTILE_ON, 54)                 \
    X(EMSPECA_HOSTILE_OFF, 55)                \
    X(EMSPECA_TARGET_FIX, 56)                 \
    X(EMSPECA_MANIPULATE, 57)                 \
    X(EMSPECA_RANDOM_EXP_RATE, 58)            \
    X(EMSPECA_SKILLLINK, 59)                  \
    X(EMSPECA_NSIZE, 60)
ZOR_DEFINE_ENUM(SkillSpecAddOnEnum, std::int32_t, ZOR_SKILL_SPEC_ADD_ON_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
