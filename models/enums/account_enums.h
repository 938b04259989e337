#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Enumerators {

// Role of an account.
#define ZOR_USER_ROLE_ENUM_MEMBERS(X) \
    X(Player, 0)                      \
    X(Staff, 1)                       \
    X(Administrator, 10)
ZOR_DEFINE_ENUM(UserRoleEnum, std::int16_t, ZOR_USER_ROLE_ENUM_MEMBERS)

// Whether an account is logged in.
#define ZOR_LOGIN_STATE_ENUM_MEMBERS(X) \
    X(Offline, 0)                       \
    X(Online, 1)
ZOR_DEFINE_ENUM(LoginStateEnum, std::int16_t, ZOR_LOGIN_STATE_ENUM_MEMBERS)

// How a stored play time is updated.
#define ZOR_UPDATE_GAME_TIME_ENUMS_MEMBERS(X) \
    X(Add, 0)                                 \
    X(Convert, 1)
ZOR_DEFINE_ENUM(UpdateGameTimeEnums, std::uint8_t, ZOR_UPDATE_GAME_TIME_ENUMS_MEMBERS)

// Named limits of the game logic; several share a value.
#define ZOR_GAME_LOGIC_CONST_ENUM_MEMBERS(X) \
    X(MAX_SERVERCHAR, 4)                     \
    X(MAX_SELECTCHAR, 3)                     \
    X(MAX_VIEWRANGE, 300)                    \
    X(MAX_SUMMON_VIEWRANGE, 100)             \
    X(MAX_HEAD, 20)                          \
    X(MAX_HAIR, 20)                          \
    X(MAX_SCHOOL, 10)                        \
    X(MAX_LEVEL, 300)                        \
    X(MAX_CLUBSTORAGE, 5)                    \
    X(MAX_CLUBRANK, 10)                      \
    X(GRADE_NORMAL, 4)                       \
    X(GRADE_HIGH, 9)                         \
    X(GRADE_LIMIT_MAX, 15)                   \
    X(MAX_BLESSING_BUFFS, 2)                 \
    X(MAX_RANKINGSYSTEM_RANK, 9)
ZOR_DEFINE_ENUM(GameLogicConstEnum, std::uint16_t, ZOR_GAME_LOGIC_CONST_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Enumerators
