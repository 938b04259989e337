/*
 * Numbers the protocol's messages and derives the enum and its size check from one list, which the
 * name and kind lookups also use. ZOR_MESSAGE_TYPES calls the macro it is given once per row, so a
 * user defines a five-parameter macro, expands the list and undefines the macro again. The value
 * column is the union key, so changing a number changes the bytes sent. The namespace does not
 * tell the direction: PlayerAttackBroadcastResponse, 34, lies in Requests but its kind is
 * Broadcast. The formatter indexes its tables with key - 1, which needs values from 1 upward
 * without gaps.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "models/enums/enum_names.h"

// Every message class, once: X(class name, EventTypesEnum value, namespace below
// ZOR::Mobile::Server::Shared::Models, kind, type map). The type map is the MessagePackHelper
// table that holds the class: RequestMap, ResponseMap, UnionMap (a response entry that reads a
// whole union) or NoMap. Everything that must list all messages (the enum, its names, the
// union's dispatch, the formatters and their registry rows, the type maps) expands it, so a
// class missing for a row fails to compile.
#define ZOR_MESSAGE_TYPES(X)                                                           \
    X(ValidationRequest, 1, Requests, Request, RequestMap)                             \
    X(DisconnectRequest, 2, Requests, Request, RequestMap)                             \
    X(DisconnectResponse, 3, Responses, Response, ResponseMap)                         \
    X(ValidationResponse, 4, Responses, Response, UnionMap)                            \
    X(SpawnPlayerRequest, 5, Requests, Request, RequestMap)                            \
    X(SpawnPlayerResponse, 6, Responses, Response, ResponseMap)                        \
    X(DropPlayerDataResponse, 7, Responses, Response, ResponseMap)                     \
    X(GoToPositionRequest, 8, Requests, Request, RequestMap)                           \
    X(GoToPositionResponse, 9, Responses, Response, ResponseMap)                       \
    X(ActionRequest, 10, Requests, Request, RequestMap)                                \
    X(ActionResponse, 11, Responses, Response, ResponseMap)                            \
    X(GeneralChatRequest, 12, Requests, Request, RequestMap)                           \
    X(GeneralChatResponse, 13, Responses, Response, ResponseMap)                       \
    X(DropOutViewResponse, 14, Responses, Response, ResponseMap)                       \
    X(DropMobResponse, 15, Responses, Response, ResponseMap)                           \
    X(DropOutMobResponse, 16, Responses, Response, ResponseMap)                        \
    X(MobGoToPositionResponse, 17, Responses, Response, ResponseMap)                   \
    X(ItemSlotUpdateRequest, 18, Requests, Request, RequestMap)                        \
    X(ItemSlotUpdateResponse, 19, Responses, Response, ResponseMap)                    \
    X(MobAttackResponse, 20, Responses, Response, ResponseMap)                         \
    X(MobDamageResponse, 21, Responses, Response, ResponseMap)                         \
    X(MobAvoidResponse, 22, Responses, Response, ResponseMap)                          \
    X(MoveToMapRequest, 23, Requests, Request, RequestMap)                             \
    X(MoveToMapResponse, 24, Responses, Response, ResponseMap)                         \
    X(PlayerMoveStateRequest, 25, Requests, Request, RequestMap)                       \
    X(PlayerMoveStateBroadcastResponse, 26, Responses, Broadcast, ResponseMap)         \
    X(PlayerActStateRequest, 27, Requests, Request, RequestMap)                        \
    X(UpdateStateResponse, 28, Responses, Response, ResponseMap)                       \
    X(UpdateStateBroadcastResponse, 29, Responses, Broadcast, ResponseMap)             \
    X(RebirthRequest, 30, Requests, Request, RequestMap)                               \
    X(RebirthResponse, 31, Responses, Response, ResponseMap)                           \
    X(PlayerAttackRequest, 32, Requests, Request, RequestMap)                          \
    X(PlayerAttackCancelRequest, 33, Requests, Request, RequestMap)                    \
    X(PlayerAttackBroadcastResponse, 34, Requests, Broadcast, ResponseMap)             \
    X(PlayerAttackCancelBroadcastResponse, 35, Responses, Broadcast, ResponseMap)      \
    X(PlayerAttackAvoidResponse, 36, Responses, Response, ResponseMap)                 \
    X(PlayerAttackAvoidBroadcastResponse, 37, Responses, Broadcast, ResponseMap)       \
    X(PlayerAttackDamageResponse, 38, Responses, Response, ResponseMap)                \
    X(PlayerAttackDamageBroadcastResponse, 39, Responses, Broadcast, ResponseMap)      \
    X(PlayerSkillFactBroadcastResponse, 40, Responses, Broadcast, ResponseMap)         \
    X(PlayerSkillConsumeResponse, 41, Responses, Response, ResponseMap)                \
    X(PlayerRequireSkillResponse, 42, Responses, Response, ResponseMap)                \
    X(PlayerActionSkillRequest, 43, Requests, Request, RequestMap)                     \
    X(PlayerSkillCancelRequest, 44, Requests, Request, RequestMap)                     \
    X(PlayerSkillCancelBroadcastResponse, 45, Responses, Broadcast, ResponseMap)       \
    X(PlayerActionSkillBroadcastResponse, 46, Responses, Broadcast, ResponseMap)       \
    X(PlayerItemQuestionBroadcastResponse, 47, Responses, Broadcast, ResponseMap)      \
    X(PlayerItemQuestionEndBroadcastResponse, 48, Responses, Broadcast, ResponseMap)   \
    X(PlayerDefenseSkillActiveResponse, 49, Responses, Response, ResponseMap)          \
    X(PlayerSkillHoldBroadcastResponse, 50, Responses, Broadcast, ResponseMap)         \
    X(PlayerStateBlowBroadcastResponse, 51, Responses, Broadcast, ResponseMap)         \
    X(PlayerUpdateExperienceResponse, 52, Responses, Response, ResponseMap)            \
    X(PlayerRequireLevelUpResponse, 53, Responses, Response, ResponseMap)              \
    X(PlayerRequireLevelUpBroadcastResponse, 54, Responses, Broadcast, ResponseMap)    \
    X(DropOutResponse, 55, Responses, Response, ResponseMap)                           \
    X(RequiredReadyRequest, 56, Requests, Request, RequestMap)                         \
    X(DropItemResponse, 57, Responses, Response, ResponseMap)                          \
    X(DropMoneyResponse, 58, Responses, Response, ResponseMap)                         \
    X(PlayerRequireFieldToInventoryRequest, 59, Requests, Request, RequestMap)         \
    X(PlayerItemTakeResponse, 60, Responses, Response, ResponseMap)                    \
    X(PlayerPickupMoneyResponse, 61, Responses, Response, ResponseMap)                 \
    X(PlayerPickupItemResponse, 62, Responses, Response, ResponseMap)                  \
    X(PlayerInventoryInsertResponse, 63, Responses, Response, ResponseMap)             \
    X(PlayerInventorySlotUpdateResponse, 64, Responses, Response, ResponseMap)         \
    X(PlayerRequireItemSlotToFieldRequest, 65, Requests, Request, RequestMap)          \
    X(PlayerItemSlotReleaseResponse, 66, Responses, Response, ResponseMap)             \
    X(PlayerRequireInventoryItemSplitRequest, 67, Requests, Request, RequestMap)       \
    X(PlayerRequireItemCombineRequest, 68, Requests, Request, RequestMap)              \
    X(PlayerRequireStatsUpRequest, 69, Requests, Request, RequestMap)                  \
    X(PlayerRequireStatsUpResponse, 70, Responses, Response, ResponseMap)              \
    X(PlayerTradeRequest, 71, Requests, Request, RequestMap)                           \
    X(PlayerTradeTargetAnswerRequest, 72, Requests, Request, RequestMap)               \
    X(PlayerTradeMoneyRequest, 73, Requests, Request, RequestMap)                      \
    X(PlayerTradeItemRegisterRequest, 74, Requests, Request, RequestMap)               \
    X(PlayerTradeItemRemoveRequest, 75, Requests, Request, RequestMap)                 \
    X(PlayerTradeAgreeRequest, 76, Requests, Request, RequestMap)                      \
    X(PlayerTradeCancelRequest, 77, Requests, Request, RequestMap)                     \
    X(PlayerTradeCancelTargetResponse, 78, Responses, Response, ResponseMap)           \
    X(PlayerTradeTargetResponse, 79, Responses, Response, ResponseMap)                 \
    X(PlayerTradeFeedBackResponse, 80, Responses, Response, ResponseMap)               \
    X(PlayerTradeMoneyTargetResponse, 81, Responses, Response, ResponseMap)            \
    X(PlayerTradeItemRegistrationTargetResponse, 82, Responses, Response, ResponseMap) \
    X(PlayerTradeLockRequest, 83, Requests, Request, RequestMap)                       \
    X(PlayerTradeLockTargetResponse, 84, Responses, Response, ResponseMap)             \
    X(PlayerTradeAgreeTargetResponse, 85, Responses, Response, ResponseMap)            \
    X(PlayerUpdateMoneyResponse, 86, Responses, Response, ResponseMap)                 \
    X(PlayerTradeCompleteTargetResponse, 87, Responses, Response, ResponseMap)         \
    X(PlayerRequireBuyFromNpcRequest, 88, Requests, Request, RequestMap)               \
    X(PlayerRequireSaleToNpcRequest, 89, Requests, Request, RequestMap)                \
    X(PlayerRequireInvenDrugRequest, 90, Requests, Request, RequestMap)                \
    X(PlayerEquipmentSlotUpdateResponse, 91, Responses, Response, ResponseMap)         \
    X(PlayerRequireGestureBroadcastResponse, 92, Responses, Broadcast, NoMap)          \
    X(PlayerRequireGestureRequest, 93, Requests, Request, NoMap)                       \
    X(LockerItemSlotUpdateRequest, 94, Requests, Request, NoMap)                       \
    X(PlayerRequireGetStorageRequest, 95, Requests, Request, NoMap)                    \
    X(PlayerRequireGetStorageResponse, 96, Responses, Response, NoMap)                 \
    X(PlayerRequireStorageItemResponse, 97, Responses, Response, NoMap)                \
    X(PlayerRequireStorageSaveMoneyRequest, 98, Requests, Request, NoMap)              \
    X(PlayerRequireStorageDrawMoneyRequest, 99, Requests, Request, NoMap)              \
    X(PlayerRequireStorageUpdateMoneyResponse, 100, Responses, Response, NoMap)        \
    X(PlayerGrindingRegisterItemRequest, 101, Requests, Request, NoMap)                \
    X(PlayerGrindingRemoveItemRequest, 102, Requests, Request, NoMap)                  \
    X(PlayerGrindingRequest, 103, Requests, Request, NoMap)                            \
    X(PlayerGrindingResponse, 104, Responses, Response, NoMap)                         \
    X(PlayerItemSlotUpdateResponse, 105, Responses, Response, NoMap)                   \
    X(PlayerItemSlotFullUpdateResponse, 106, Responses, Response, NoMap)               \
    X(PlayerGrindingCancelRequest, 107, Requests, Request, NoMap)                      \
    X(GMGenerateItemRequest, 108, Requests, Request, NoMap)                            \
    X(GMKickAllUserRequest, 109, Requests::GameMasterRequests, Request, NoMap)

namespace ZOR::Mobile::Server::Shared::Enums {

// The fixed std::int32_t storage lets the enum hold any 32-bit number, with or without a member. A
// cast of 500 is therefore well defined, and EventTypesEnumName answers it with an empty view.
// Code that switches on or indexes by a received value must allow for such numbers. Being a scoped
// enum, it does not turn into an integer by itself; ToKey does that.
enum class EventTypesEnum : std::int32_t {
    // Written here and not in the list, because it has no message class. It is also what a
    // value-initialized EventTypesEnum{} holds. The union's tables start at key 1, so 0 finds no
    // class there, while the name and kind tables keep an extra slot for it.
    None = 0,
// The list passes five arguments per row, so the macro must accept all five even though it uses
// two. The row of DropOutResponse becomes "DropOutResponse = 55,"; the comma left after the last
// row is allowed in an enum.
#define ZOR_EVENT_TYPE_MEMBER(name, value, ns, kind, map) name = value,
    // The member macro has to be defined at this point, since the list expands here and not where
    // it was written. It can be undefined only afterwards.
    ZOR_MESSAGE_TYPES(ZOR_EVENT_TYPE_MEMBER)
#undef ZOR_EVENT_TYPE_MEMBER
};

// Both the number of messages and the highest valid value, which are the same only while the
// values run from 1 without gaps. It is kept by hand: a new message 110 needs 110 here too. The
// name and kind tables take MessageTypeCount + 1 slots, for None and 1 to 109; the formatter's
// tables take MessageTypeCount slots, as they start at key 1. It is signed like the result of
// ToKey, so range checks compare numbers of the same type.
inline constexpr std::int32_t MessageTypeCount = 109;
// Turns every row into "+1" and ignores its arguments, so the sum below counts rows. A list of
// three rows would read 0 +1 +1 +1, which is 3. Addition binds tighter than ==, so the whole sum
// is compared.
#define ZOR_COUNT_MESSAGE(name, value, ns, kind, map) +1
// Stops the build when a row is added or removed without changing MessageTypeCount: 110 rows
// against 109 fails. It looks at the number of rows and not at their values. Rows numbered 1, 2, 2
// would count as three just like 1, 2, 3; KeysAreDense in the formatter's source is what checks
// the values themselves, and it also requires the rows to stand in ascending order.
static_assert(0 ZOR_MESSAGE_TYPES(ZOR_COUNT_MESSAGE) == MessageTypeCount,
              "the message table holds every message once");
#undef ZOR_COUNT_MESSAGE

// Direction of a message: requests go to the server, responses and broadcasts come from it.
enum class MessageKind : std::uint8_t { None, Request, Response, Broadcast };

// The members, for ZOR::Mobile::Enumerators::EnumName and ToString.
std::span<const Enumerators::EnumEntry<EventTypesEnum>> EnumEntries(EventTypesEnum);

// The member name of a value ("None" for 0); an empty view for a value without a member.
std::string_view EventTypesEnumName(EventTypesEnum value);

// The kind column of the message's row: Request for MoveToMapRequest, 23, and Broadcast for
// PlayerMoveStateBroadcastResponse, 26. MessageKind::None comes back both for EventTypesEnum::None
// and for a number without a member, so it cannot tell these two apart. A caller that must do so
// can use EventTypesEnumName, which gives "None" for the first and an empty view for the second.
MessageKind EventTypesEnumKind(EventTypesEnum value);

// The message's value as the number the union carries.
constexpr std::int32_t ToKey(EventTypesEnum value) {
    // The number is passed on unchanged and unchecked: MoveToMapRequest gives 23, and a negative
    // value stays negative. That is why the lookups test for less than zero as well as for more
    // than MessageTypeCount before they use the result as an index.
    return static_cast<std::int32_t>(value);
}

}  // namespace ZOR::Mobile::Server::Shared::Enums
