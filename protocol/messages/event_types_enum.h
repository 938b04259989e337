#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "models/enums/enum_names.h"

// Every message class, once: X(class name, EventTypesEnum value, namespace below
// ZOR::Mobile::Server::Shared::Models, kind). Everything that must list all messages
// (the enum, its names, the union's dispatch, the registry rows, the type maps) expands it.
#define ZOR_MESSAGE_TYPES(X)                                              \
    X(ValidationRequest, 1, Requests, Request)                            \
    X(DisconnectRequest, 2, Requests, Request)                            \
    X(DisconnectResponse, 3, Responses, Response)                         \
    X(ValidationResponse, 4, Responses, Response)                         \
    X(SpawnPlayerRequest, 5, Requests, Request)                           \
    X(SpawnPlayerResponse, 6, Responses, Response)                        \
    X(DropPlayerDataResponse, 7, Responses, Response)                     \
    X(GoToPositionRequest, 8, Requests, Request)                          \
    X(GoToPositionResponse, 9, Responses, Response)                       \
    X(ActionRequest, 10, Requests, Request)                               \
    X(ActionResponse, 11, Responses, Response)                            \
    X(GeneralChatRequest, 12, Requests, Request)                          \
    X(GeneralChatResponse, 13, Responses, Response)                       \
    X(DropOutViewResponse, 14, Responses, Response)                       \
    X(DropMobResponse, 15, Responses, Response)                           \
    X(DropOutMobResponse, 16, Responses, Response)                        \
    X(MobGoToPositionResponse, 17, Responses, Response)                   \
    X(ItemSlotUpdateRequest, 18, Requests, Request)                       \
    X(ItemSlotUpdateResponse, 19, Responses, Response)                    \
    X(MobAttackResponse, 20, Responses, Response)                         \
    X(MobDamageResponse, 21, Responses, Response)                         \
    X(MobAvoidResponse, 22, Responses, Response)                          \
    X(MoveToMapRequest, 23, Requests, Request)                            \
    X(MoveToMapResponse, 24, Responses, Response)                         \
    X(PlayerMoveStateRequest, 25, Requests, Request)                      \
    X(PlayerMoveStateBroadcastResponse, 26, Responses, Broadcast)         \
    X(PlayerActStateRequest, 27, Requests, Request)                       \
    X(UpdateStateResponse, 28, Responses, Response)                       \
    X(UpdateStateBroadcastResponse, 29, Responses, Broadcast)             \
    X(RebirthRequest, 30, Requests, Request)                              \
    X(RebirthResponse, 31, Responses, Response)                           \
    X(PlayerAttackRequest, 32, Requests, Request)                         \
    X(PlayerAttackCancelRequest, 33, Requests, Request)                   \
    X(PlayerAttackBroadcastResponse, 34, Requests, Broadcast)             \
    X(PlayerAttackCancelBroadcastResponse, 35, Responses, Broadcast)      \
    X(PlayerAttackAvoidResponse, 36, Responses, Response)                 \
    X(PlayerAttackAvoidBroadcastResponse, 37, Responses, Broadcast)       \
    X(PlayerAttackDamageResponse, 38, Responses, Response)                \
    X(PlayerAttackDamageBroadcastResponse, 39, Responses, Broadcast)      \
    X(PlayerSkillFactBroadcastResponse, 40, Responses, Broadcast)         \
    X(PlayerSkillConsumeResponse, 41, Responses, Response)                \
    X(PlayerRequireSkillResponse, 42, Responses, Response)                \
    X(PlayerActionSkillRequest, 43, Requests, Request)                    \
    X(PlayerSkillCancelRequest, 44, Requests, Request)                    \
    X(PlayerSkillCancelBroadcastResponse, 45, Responses, Broadcast)       \
    X(PlayerActionSkillBroadcastResponse, 46, Responses, Broadcast)       \
    X(PlayerItemQuestionBroadcastResponse, 47, Responses, Broadcast)      \
    X(PlayerItemQuestionEndBroadcastResponse, 48, Responses, Broadcast)   \
    X(PlayerDefenseSkillActiveResponse, 49, Responses, Response)          \
    X(PlayerSkillHoldBroadcastResponse, 50, Responses, Broadcast)         \
    X(PlayerStateBlowBroadcastResponse, 51, Responses, Broadcast)         \
    X(PlayerUpdateExperienceResponse, 52, Responses, Response)            \
    X(PlayerRequireLevelUpResponse, 53, Responses, Response)              \
    X(PlayerRequireLevelUpBroadcastResponse, 54, Responses, Broadcast)    \
    X(DropOutResponse, 55, Responses, Response)                           \
    X(RequiredReadyRequest, 56, Requests, Request)                        \
    X(DropItemResponse, 57, Responses, Response)                          \
    X(DropMoneyResponse, 58, Responses, Response)                         \
    X(PlayerRequireFieldToInventoryRequest, 59, Requests, Request)        \
    X(PlayerItemTakeResponse, 60, Responses, Response)                    \
    X(PlayerPickupMoneyResponse, 61, Responses, Response)                 \
    X(PlayerPickupItemResponse, 62, Responses, Response)                  \
    X(PlayerInventoryInsertResponse, 63, Responses, Response)             \
    X(PlayerInventorySlotUpdateResponse, 64, Responses, Response)         \
    X(PlayerRequireItemSlotToFieldRequest, 65, Requests, Request)         \
    X(PlayerItemSlotReleaseResponse, 66, Responses, Response)             \
    X(PlayerRequireInventoryItemSplitRequest, 67, Requests, Request)      \
    X(PlayerRequireItemCombineRequest, 68, Requests, Request)             \
    X(PlayerRequireStatsUpRequest, 69, Requests, Request)                 \
    X(PlayerRequireStatsUpResponse, 70, Responses, Response)              \
    X(PlayerTradeRequest, 71, Requests, Request)                          \
    X(PlayerTradeTargetAnswerRequest, 72, Requests, Request)              \
    X(PlayerTradeMoneyRequest, 73, Requests, Request)                     \
    X(PlayerTradeItemRegisterRequest, 74, Requests, Request)              \
    X(PlayerTradeItemRemoveRequest, 75, Requests, Request)                \
    X(PlayerTradeAgreeRequest, 76, Requests, Request)                     \
    X(PlayerTradeCancelRequest, 77, Requests, Request)                    \
    X(PlayerTradeCancelTargetResponse, 78, Responses, Response)           \
    X(PlayerTradeTargetResponse, 79, Responses, Response)                 \
    X(PlayerTradeFeedBackResponse, 80, Responses, Response)               \
    X(PlayerTradeMoneyTargetResponse, 81, Responses, Response)            \
    X(PlayerTradeItemRegistrationTargetResponse, 82, Responses, Response) \
    X(PlayerTradeLockRequest, 83, Requests, Request)                      \
    X(PlayerTradeLockTargetResponse, 84, Responses, Response)             \
    X(PlayerTradeAgreeTargetResponse, 85, Responses, Response)            \
    X(PlayerUpdateMoneyResponse, 86, Responses, Response)                 \
    X(PlayerTradeCompleteTargetResponse, 87, Responses, Response)         \
    X(PlayerRequireBuyFromNpcRequest, 88, Requests, Request)              \
    X(PlayerRequireSaleToNpcRequest, 89, Requests, Request)               \
    X(PlayerRequireInvenDrugRequest, 90, Requests, Request)               \
    X(PlayerEquipmentSlotUpdateResponse, 91, Responses, Response)         \
    X(PlayerRequireGestureBroadcastResponse, 92, Responses, Broadcast)    \
    X(PlayerRequireGestureRequest, 93, Requests, Request)                 \
    X(LockerItemSlotUpdateRequest, 94, Requests, Request)                 \
    X(PlayerRequireGetStorageRequest, 95, Requests, Request)              \
    X(PlayerRequireGetStorageResponse, 96, Responses, Response)           \
    X(PlayerRequireStorageItemResponse, 97, Responses, Response)          \
    X(PlayerRequireStorageSaveMoneyRequest, 98, Requests, Request)        \
    X(PlayerRequireStorageDrawMoneyRequest, 99, Requests, Request)        \
    X(PlayerRequireStorageUpdateMoneyResponse, 100, Responses, Response)  \
    X(PlayerGrindingRegisterItemRequest, 101, Requests, Request)          \
    X(PlayerGrindingRemoveItemRequest, 102, Requests, Request)            \
    X(PlayerGrindingRequest, 103, Requests, Request)                      \
    X(PlayerGrindingResponse, 104, Responses, Response)                   \
    X(PlayerItemSlotUpdateResponse, 105, Responses, Response)             \
    X(PlayerItemSlotFullUpdateResponse, 106, Responses, Response)         \
    X(PlayerGrindingCancelRequest, 107, Requests, Request)                \
    X(GMGenerateItemRequest, 108, Requests, Request)                      \
    X(GMKickAllUserRequest, 109, Requests::GameMasterRequests, Request)

namespace ZOR::Mobile::Server::Shared::Enums {

enum class EventTypesEnum : std::int32_t {
    None = 0,
#define ZOR_EVENT_TYPE_MEMBER(name, value, ns, kind) name = value,
    ZOR_MESSAGE_TYPES(ZOR_EVENT_TYPE_MEMBER)
#undef ZOR_EVENT_TYPE_MEMBER
};

inline constexpr std::int32_t MessageTypeCount = 109;

// Direction of a message: requests go to the server, responses and broadcasts come from it.
enum class MessageKind : std::uint8_t { None, Request, Response, Broadcast };

// The members, for ZOR::Mobile::Enumerators::EnumName and ToString.
std::span<const Enumerators::EnumEntry<EventTypesEnum>> EnumEntries(EventTypesEnum);

// The member name of a value ("None" for 0); an empty view for a value without a member.
std::string_view EventTypesEnumName(EventTypesEnum value);

MessageKind EventTypesEnumKind(EventTypesEnum value);

// The message's value as the number the union carries.
constexpr std::int32_t ToKey(EventTypesEnum value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace ZOR::Mobile::Server::Shared::Enums
