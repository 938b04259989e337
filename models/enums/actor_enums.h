#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// The action an actor is in; an actor can act only below GLAT_FALLING.
#define ZOR_ACTION_ENUMS_MEMBERS(X) \
    X(GLAT_IDLE, 0)                 \
    X(GLAT_MOVE, 1)                 \
    X(GLAT_ATTACK, 2)               \
    X(GLAT_SKILL, 3)                \
    X(GLAT_SHOCK, 4)                \
    X(GLAT_PUSHPULL, 5)             \
    X(GLAT_SKILLMOVE, 6)            \
    X(GLAT_GATHERING, 7)            \
    X(GLAT_TALK, 8)                 \
    X(GLAT_CONFT_END, 9)            \
    X(GLAT_FALLING, 10)             \
    X(GLAT_DIE, 11)                 \
    X(GLAT_SKILLDASH, 12)
ZOR_DEFINE_ENUM(ActionEnums, std::uint8_t, ZOR_ACTION_ENUMS_MEMBERS)

// State flags of an actor (bit set).
#define ZOR_ACT_STATE_ENUMS_MEMBERS(X) \
    X(EM_ACT_RUN, 1)                   \
    X(EM_ACT_CONTINUEMOVE, 2)          \
    X(EM_ACT_PEACEMODE, 4)             \
    X(EM_GETVA_AFTER, 16)              \
    X(EM_ACT_WAITING, 32)              \
    X(EM_ACT_DIE, 64)                  \
    X(EM_REQ_GATEOUT, 256)             \
    X(EM_REQ_LOGOUT, 512)              \
    X(EM_REQ_VISIBLENONE, 4096)        \
    X(EM_REQ_VISIBLEOFF, 8192)         \
    X(EM_ACT_CONFT_WIN, 65536)         \
    X(EM_ACT_PK_MODE, 1048576)         \
    X(EM_ACT_VEHICLE_BOOSTER, 16777216)
ZOR_DEFINE_ENUM(ActStateEnums, std::int32_t, ZOR_ACT_STATE_ENUMS_MEMBERS)
ZOR_ENUM_BITSET(ActStateEnums)

// Main kind of an animation clip; four runs share values, so 0 has three names.
// AN_NONE means no skill animation.
#define ZOR_ANIMATION_MAIN_TYPE_ENUM_MEMBERS(X) \
    X(AN_GUARD_N, 0)                            \
    X(AN_PLACID, 1)                             \
    X(AN_WALK, 2)                               \
    X(AN_RUN, 3)                                \
    X(AN_ATTACK, 4)                             \
    X(AN_SHOCK, 5)                              \
    X(AN_DIE, 6)                                \
    X(AN_CREATE, 7)                             \
    X(AN_TALK, 8)                               \
    X(AN_SKILL_A, 9)                            \
    X(AN_GESTURE, 10)                           \
    X(AN_SHOCK_MIX, 11)                         \
    X(AN_GUARD_L, 12)                           \
    X(AN_CONFT_WIN, 13)                         \
    X(AN_CONFT_LOSS, 14)                        \
    X(AN_SPEC, 15)                              \
    X(AN_SKILL_B, 16)                           \
    X(AN_SKILL_C, 17)                           \
    X(AN_SKILL_D, 18)                           \
    X(AN_SKILL_E, 19)                           \
    X(AN_GATHERING, 20)                         \
    X(AN_BIKE_A, 21)                            \
    X(AN_BIKE_B, 22)                            \
    X(AN_BIKE_C, 23)                            \
    X(AN_BIKE_EV1, 24)                          \
    X(AN_FLIGHT, 25)                            \
    X(AN_SKILL_F, 26)                           \
    X(AN_SKILL_G, 27)                           \
    X(AN_SKILL_H, 28)                           \
    X(AN_CAR_A, 29)                             \
    X(AN_CAR_B, 30)                             \
    X(AN_CAR_C, 31)                             \
    X(AN_CAR_D, 32)                             \
    X(AN_REARCAR_A, 33)                         \
    X(AN_ABL_STAY, 0)                           \
    X(AN_ABL_ATTACK, 1)                         \
    X(AN_ABL_FREE, 2)                           \
    X(AN_VEHICLE_STAY, 0)                       \
    X(AN_VEHICLE_WALK, 1)                       \
    X(AN_VEHICLE_BOOSTER, 2)                    \
    X(AN_VEHICLE_RUN, 3)                        \
    X(AN_VEHICLE_DOWN, 4)                       \
    X(AN_VEHICLE_SHOCK, 5)                      \
    X(AN_VEHICLE_ATTACK, 6)                     \
    X(AN_VEHICLE_SKILL_A, 7)                    \
    X(AN_VEHICLE_SKILL_B, 8)                    \
    X(AN_VEHICLE_SKILL_C, 9)                    \
    X(AN_VEHICLE_SKILL_D, 10)                   \
    X(AN_VEHICLE_ANIM_001, 11)                  \
    X(AN_VEHICLE_ANIM_002, 12)                  \
    X(AN_VEHICLE_ANIM_003, 13)                  \
    X(AN_VEHICLE_ANIM_004, 14)                  \
    X(AN_VEHICLE_ANIM_005, 15)                  \
    X(AN_VEHICLE_ANIM_NONE, 16)                 \
    X(AN_NONE, 34)                              \
    X(AN_TYPE_SIZE, 34)
ZOR_DEFINE_ENUM(AnimationMainTypeEnum, std::uint8_t, ZOR_ANIMATION_MAIN_TYPE_ENUM_MEMBERS)

// The names and values of AnimationMainTypeEnum as a type of its own.
ZOR_DEFINE_ENUM(ActionStateEnums, std::uint8_t, ZOR_ANIMATION_MAIN_TYPE_ENUM_MEMBERS)

// Weapon or pose sub-kind of an animation clip; four runs share values.
#define ZOR_ANIMATION_SUB_TYPE_ENUM_MEMBERS(X) \
    X(AN_SUB_NONE, 0)                          \
    X(AN_SUB_ONEHSWORD, 1)                     \
    X(AN_SUB_TWOHSWORD, 2)                     \
    X(AN_SUB_EITHERSWORD, 3)                   \
    X(AN_SUB_DAGGER, 4)                        \
    X(AN_SUB_SPEAR, 5)                         \
    X(AN_SUB_BOW, 6)                           \
    X(AN_SUB_THROW, 7)                         \
    X(AN_SUB_MANA, 8)                          \
    X(AN_SUB_BIGHSWORD, 9)                     \
    X(AN_SUB_STICK, 10)                        \
    X(AN_SUB_ONEBLADE, 11)                     \
    X(AN_SUB_TWOBLADE, 12)                     \
    X(AN_SUB_BIGBLADE, 13)                     \
    X(AN_SUB_EITHERBLADE, 14)                  \
    X(AN_SUB_GAUNT, 15)                        \
    X(AN_SUB_BROOM, 16)                        \
    X(AN_SUB_HOVERBOARD, 17)                   \
    X(AN_SUB_DUALGUN, 18)                      \
    X(AN_SUB_GUN, 19)                          \
    X(AN_SUB_SCYTHE, 20)                       \
    X(AN_SUB_DUALSPEAR, 21)                    \
    X(AN_SUB_SHURIKEN, 22)                     \
    X(AN_SUB_EXTREME_FIST, 23)                 \
    X(AN_SUB_TRICKER_WAND, 24)                 \
    X(AN_SUB_TRICKER_CUBE, 25)                 \
    X(AN_SUB_TRICKER_ROPE, 26)                 \
    X(AN_SUB_SHAPER_HAMMER, 27)                \
    X(AN_SUB_SHAPER_SHIELD, 28)                \
    X(AN_SUB_SHAPER_UMBRELLA, 29)              \
    X(AN_SUB_VEHICLE_01_BOARD, 0)              \
    X(AN_SUB_VEHICLE_01_STAY, 1)               \
    X(AN_SUB_VEHICLE_01_WALK, 2)               \
    X(AN_SUB_VEHICLE_01_RUN, 3)                \
    X(AN_SUB_VEHICLE_01_BOOST, 4)              \
    X(AN_SUB_VEHICLE_01_DEATH, 5)              \
    X(AN_SUB_VEHICLE_02_BOARD, 6)              \
    X(AN_SUB_VEHICLE_02_STAY, 7)               \
    X(AN_SUB_VEHICLE_02_WALK, 8)               \
    X(AN_SUB_VEHICLE_02_RUN, 9)                \
    X(AN_SUB_VEHICLE_02_BOOST, 10)             \
    X(AN_SUB_VEHICLE_02_DEATH, 11)             \
    X(AN_SUB_00, 0)                            \
    X(AN_SUB_01, 1)                            \
    X(AN_SUB_02, 2)                            \
    X(AN_SUB_03, 3)                            \
    X(AN_SUB_04, 4)                            \
    X(AN_SUB_05, 5)                            \
    X(AN_SUB_06, 6)                            \
    X(AN_SUB_07, 7)                            \
    X(AN_SUB_08, 8)                            \
    X(AN_SUB_09, 9)                            \
    X(AN_SUB_10, 10)                           \
    X(AN_SUB_11, 11)                           \
    X(AN_SUB_12, 12)                           \
    X(AN_SUB_13, 13)                           \
    X(AN_SUB_14, 14)                           \
    X(AN_SUB_15, 15)                           \
    X(AN_SUB_16, 16)                           \
    X(AN_SUB_17, 17)                           \
    X(AN_SUB_18, 18)                           \
    X(AN_SUB_19, 19)                           \
    X(AN_SUB_20, 20)                           \
    X(AN_SUB_21, 21)                           \
    X(AN_SUB_22, 22)                           \
    X(AN_SUB_23, 23)                           \
    X(AN_SUB_24, 24)                           \
    X(AN_SUB_25, 25)                           \
    X(AN_SUB_26, 26)                           \
    X(AN_SUB_27, 27)                           \
    X(AN_SUB_28, 28)                           \
    X(AN_SUB_29, 29)                           \
    X(AN_SUB_30, 30)                           \
    X(AN_SUB_31, 31)                           \
    X(AN_SUB_32, 32)                           \
    X(AN_SUB_33, 33)                           \
    X(AN_SUB_34, 34)                           \
    X(AN_SUB_35, 35)                           \
    X(AN_SUB_36, 36)                           \
    X(AN_SUB_37, 37)                           \
    X(AN_SUB_38, 38)                           \
    X(AN_SUB_39, 39)                           \
    X(AN_SUB_40, 40)                           \
    X(AN_SUB_41, 41)                           \
    X(AN_SUB_42, 42)                           \
    X(AN_SUB_43, 43)                           \
    X(AN_SUB_44, 44)                           \
    X(AN_SUB_45, 45)                           \
    X(AN_SUB_46, 46)                           \
    X(AN_SUB_47, 47)                           \
    X(AN_SUB_48, 48)                           \
    X(AN_SUB_49, 49)                           \
    X(AN_SUB_50, 50)                           \
    X(AN_SUB_51, 51)                           \
    X(AN_SUB_52, 52)                           \
    X(AN_SUB_53, 53)                           \
    X(AN_SUB_54, 54)                           \
    X(AN_SUB_55, 55)                           \
    X(AN_SUB_56, 56)                           \
    X(AN_SUB_57, 57)                           \
    X(AN_SUB_58, 58)                           \
    X(AN_SUB_59, 59)                           \
    X(AN_SUB_60, 60)                           \
    X(AN_SUB_61, 61)                           \
    X(AN_SUB_62, 62)                           \
    X(AN_SUB_63, 63)                           \
    X(AN_SUB_64, 64)                           \
    X(AN_SUB_65, 65)                           \
    X(AN_SUB_66, 66)                           \
    X(AN_SUB_67, 67)                           \
    X(AN_SUB_68, 68)                           \
    X(AN_SUB_69, 69)                           \
    X(AN_SUB_70, 70)                           \
    X(AN_SUB_71, 71)                           \
    X(AN_SUB_72, 72)                           \
    X(AN_SUB_73, 73)                           \
    X(AN_SUB_74, 74)                           \
    X(AN_SUB_75, 75)                           \
    X(AN_SUB_76, 76)                           \
    X(AN_SUB_77, 77)                           \
    X(AN_SUB_78, 78)                           \
    X(AN_SUB_79, 79)                           \
    X(AN_SUB_80, 80)                           \
    X(AN_SUB_81, 81)                           \
    X(AN_SUB_82, 82)                           \
    X(AN_SUB_83, 83)                           \
    X(AN_SUB_84, 84)                           \
    X(AN_SUB_85, 85)                           \
    X(AN_SUB_86, 86)                           \
    X(AN_SUB_87, 87)                           \
    X(AN_SUB_88, 88)                           \
    X(AN_SUB_89, 89)                           \
    X(AN_SUB_90, 90)                           \
    X(AN_SUB_91, 91)                           \
    X(AN_SUB_92, 92)                           \
    X(AN_SUB_93, 93)                           \
    X(AN_SUB_94, 94)                           \
    X(AN_SUB_95, 95)                           \
    X(AN_SUB_96, 96)                           \
    X(AN_SUB_97, 97)                           \
    X(AN_SUB_98, 98)                           \
    X(AN_SUB_99, 99)                           \
    X(AN_SUB_00_SIZE, 100)
ZOR_DEFINE_ENUM(AnimationSubTypeEnum, std::uint8_t, ZOR_ANIMATION_SUB_TYPE_ENUM_MEMBERS)

// Kind of a damage hit.
#define ZOR_DAMAGE_TYPE_ENUM_MEMBERS(X) \
    X(DAMAGE_TYPE_NONE, 0)              \
    X(DAMAGE_TYPE_SHOCK, 1)             \
    X(DAMAGE_TYPE_CRITICAL, 2)          \
    X(DAMAGE_TYPE_CRUSHING_BLOW, 3)     \
    X(DAMAGE_TYPE_PSY_REDUCE, 4)        \
    X(DAMAGE_TYPE_MAGIC_REDUCE, 5)      \
    X(DAMAGE_TYPE_PSY_REFLECTION, 6)    \
    X(DAMAGE_TYPE_MAGIC_REFLECTION, 7)
ZOR_DEFINE_ENUM(DamageTypeEnum, std::uint8_t, ZOR_DAMAGE_TYPE_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
