/*
 * Defines one-byte codes for validation, spawning, item pickup, trading and grinding, each from a
 * list of name and number pairs. A list macro takes another macro as X and calls it once per pair;
 * ZOR_DEFINE_ENUM receives the enum's name, its storage type and that list. Zero does not mean the
 * same thing throughout: it is Success or an OK code in several lists, but EMGRINDING_FAIL in
 * ItemGrindingResultEnum. The list macros stay defined for every includer and ignore the
 * namespace, so their names must stay unique.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

// Values travel as bare numbers: a value outside the members is kept as it arrived. Names come
// from ZOR::Mobile::Enumerators::EnumName and ToString.
namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses {

// Each row but the last ends in a backslash, so a row added at the end also needs one on the row
// before it. The number is written out, so moving a row leaves its code alone.
#define ZOR_VALIDATION_RESPONSE_STATUS_MEMBERS(X) \
    X(Success, 0)                                 \
    X(InvalidUserCreds, 1)                        \
    X(AlreadyOnline, 2)                           \
    X(InvalidCharSelect, 3)                       \
    X(AlreadyDeleted, 4)                          \
    X(AccountBlocked, 5)                          \
    X(CharCannotLoad, 6)                          \
    X(AccountNotVerified, 7)                      \
    X(UserStorageCannotLoad, 8)
// The std::uint8_t storage limits codes to 0 through 255.
ZOR_DEFINE_ENUM(ValidationResponseStatus, std::uint8_t, ZOR_VALIDATION_RESPONSE_STATUS_MEMBERS)

#define ZOR_SPAWN_PLAYER_RESPONSE_STATUS_MEMBERS(X) \
    X(Success, 0)                                   \
    X(NotValidated, 1)
ZOR_DEFINE_ENUM(SpawnPlayerResponseStatus, std::uint8_t, ZOR_SPAWN_PLAYER_RESPONSE_STATUS_MEMBERS)

#define ZOR_PLAYER_ITEM_TAKE_ENUM_MEMBERS(X) \
    X(EMTAKE_FB_OFF, 0)                      \
    X(EMTAKE_FB_RESERVED, 1)                 \
    X(EMTAKE_FB_INVEN_ERROR, 2)              \
    X(EMTAKE_FB_TOO_EVENT_ITEM, 3)           \
    X(EMTAKE_FB_DISTANCE, 4)
ZOR_DEFINE_ENUM(PlayerItemTakeEnum, std::uint8_t, ZOR_PLAYER_ITEM_TAKE_ENUM_MEMBERS)

#define ZOR_TRADE_ANSWER_ENUM_MEMBERS(X) \
    X(EMTRADE_OK, 0)                     \
    X(EMTRADE_CANCEL, 1)
ZOR_DEFINE_ENUM(TradeAnswerEnum, std::uint8_t, ZOR_TRADE_ANSWER_ENUM_MEMBERS)

#define ZOR_TRADE_CANCEL_TARGET_ENUM_MEMBERS(X) \
    X(EMTRADE_CANCEL_NORMAL, 0)                 \
    X(EMTRADE_CANCEL_OTHER, 1)                  \
    X(EMTRADE_CANCEL_MYINVEN, 2)                \
    X(EMTRADE_CANCEL_TARINVEN, 3)
ZOR_DEFINE_ENUM(TradeCancelTargetEnum, std::uint8_t, ZOR_TRADE_CANCEL_TARGET_ENUM_MEMBERS)

#define ZOR_TRADE_LOCK_FEED_BACK_ENUM_MEMBERS(X) \
    X(EMTRADE_LOCK_OK, 0)                        \
    X(EMTRADE_LOCK_CANCEL, 1)
ZOR_DEFINE_ENUM(TradeLockFeedBackEnum, std::uint8_t, ZOR_TRADE_LOCK_FEED_BACK_ENUM_MEMBERS)

#define ZOR_TRADE_AGREE_FEED_BACK_ENUM_MEMBERS(X) \
    X(EMTRADE_AGREE_OK, 0)                        \
    X(EMTRADE_AGREE_CANCEL, 1)                    \
    X(EMTRADE_AGREE_TIME, 2)
ZOR_DEFINE_ENUM(TradeAgreeFeedBackEnum, std::uint8_t, ZOR_TRADE_AGREE_FEED_BACK_ENUM_MEMBERS)

#define ZOR_ITEM_GRINDING_RESULT_ENUM_MEMBERS(X) \
    X(EMGRINDING_FAIL, 0)                        \
    X(EMGRINDING_SUCCEED, 1)
ZOR_DEFINE_ENUM(ItemGrindingResultEnum, std::uint8_t, ZOR_ITEM_GRINDING_RESULT_ENUM_MEMBERS)

// Travels only in PlayerGrindingRegisterItemRequest.
#define ZOR_ITEM_GRINDING_ENUM_MEMBERS(X) \
    X(REFINES, 0)                         \
    X(WEARABLE, 1)
ZOR_DEFINE_ENUM(ItemGrindingEnum, std::uint8_t, ZOR_ITEM_GRINDING_ENUM_MEMBERS)

}  // namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses
