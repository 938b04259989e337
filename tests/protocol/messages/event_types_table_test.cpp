#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/message_pack_helper.h"

namespace {

using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnumKind;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName;
using ZOR::Mobile::Server::Shared::Enums::MessageKind;

struct TypeRow {
    EventTypesEnum type;
    std::int32_t key;
    std::string_view name;
    MessageKind kind;
};

// The protocol's message vocabulary, row by row: a swapped pair of numbers fails here.
constexpr TypeRow kTypes[] = {
    {EventTypesEnum::ValidationRequest, 1, "ValidationRequest", MessageKind::Request},
    {EventTypesEnum::DisconnectRequest, 2, "DisconnectRequest", MessageKind::Request},
    {EventTypesEnum::DisconnectResponse, 3, "DisconnectResponse", MessageKind::Response},
    {EventTypesEnum::ValidationResponse, 4, "ValidationResponse", MessageKind::Response},
    {EventTypesEnum::SpawnPlayerRequest, 5, "SpawnPlayerRequest", MessageKind::Request},
    {EventTypesEnum::SpawnPlayerResponse, 6, "SpawnPlayerResponse", MessageKind::Response},
    {EventTypesEnum::DropPlayerDataResponse, 7, "DropPlayerDataResponse", MessageKind::Response},
    {EventTypesEnum::GoToPositionRequest, 8, "GoToPositionRequest", MessageKind::Request},
    {EventTypesEnum::GoToPositionResponse, 9, "GoToPositionResponse", MessageKind::Response},
    {EventTypesEnum::ActionRequest, 10, "ActionRequest", MessageKind::Request},
    {EventTypesEnum::ActionResponse, 11, "ActionResponse", MessageKind::Response},
    {EventTypesEnum::GeneralChatRequest, 12, "GeneralChatRequest", MessageKind::Request},
    {EventTypesEnum::GeneralChatResponse, 13, "GeneralChatResponse", MessageKind::Response},
    {EventTypesEnum::DropOutViewResponse, 14, "DropOutViewResponse", MessageKind::Response},
    {EventTypesEnum::DropMobResponse, 15, "DropMobResponse", MessageKind::Response},
    {EventTypesEnum::DropOutMobResponse, 16, "DropOutMobResponse", MessageKind::Response},
    {EventTypesEnum::MobGoToPositionResponse, 17, "MobGoToPositionResponse", MessageKind::Response},
    {EventTypesEnum::ItemSlotUpdateRequest, 18, "ItemSlotUpdateRequest", MessageKind::Request},
    {EventTypesEnum::ItemSlotUpdateResponse, 19, "ItemSlotUpdateResponse", MessageKind::Response},
    {EventTypesEnum::MobAttackResponse, 20, "MobAttackResponse", MessageKind::Response},
    {EventTypesEnum::MobDamageResponse, 21, "MobDamageResponse", MessageKind::Response},
    {EventTypesEnum::MobAvoidResponse, 22, "MobAvoidResponse", MessageKind::Response},
    {EventTypesEnum::MoveToMapRequest, 23, "MoveToMapRequest", MessageKind::Request},
    {EventTypesEnum::MoveToMapResponse, 24, "MoveToMapResponse", MessageKind::Response},
    {EventTypesEnum::PlayerMoveStateRequest, 25, "PlayerMoveStateRequest", MessageKind::Request},
    {EventTypesEnum::PlayerMoveStateBroadcastResponse, 26, "PlayerMoveStateBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerActStateRequest, 27, "PlayerActStateRequest", MessageKind::Request},
    {EventTypesEnum::UpdateStateResponse, 28, "UpdateStateResponse", MessageKind::Response},
    {EventTypesEnum::UpdateStateBroadcastResponse, 29, "UpdateStateBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::RebirthRequest, 30, "RebirthRequest", MessageKind::Request},
    {EventTypesEnum::RebirthResponse, 31, "RebirthResponse", MessageKind::Response},
    {EventTypesEnum::PlayerAttackRequest, 32, "PlayerAttackRequest", MessageKind::Request},
    {EventTypesEnum::PlayerAttackCancelRequest, 33, "PlayerAttackCancelRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerAttackBroadcastResponse, 34, "PlayerAttackBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerAttackCancelBroadcastResponse, 35, "PlayerAttackCancelBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerAttackAvoidResponse, 36, "PlayerAttackAvoidResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerAttackAvoidBroadcastResponse, 37, "PlayerAttackAvoidBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerAttackDamageResponse, 38, "PlayerAttackDamageResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerAttackDamageBroadcastResponse, 39, "PlayerAttackDamageBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerSkillFactBroadcastResponse, 40, "PlayerSkillFactBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerSkillConsumeResponse, 41, "PlayerSkillConsumeResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireSkillResponse, 42, "PlayerRequireSkillResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerActionSkillRequest, 43, "PlayerActionSkillRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerSkillCancelRequest, 44, "PlayerSkillCancelRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerSkillCancelBroadcastResponse, 45, "PlayerSkillCancelBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerActionSkillBroadcastResponse, 46, "PlayerActionSkillBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerItemQuestionBroadcastResponse, 47, "PlayerItemQuestionBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerItemQuestionEndBroadcastResponse, 48,
     "PlayerItemQuestionEndBroadcastResponse", MessageKind::Broadcast},
    {EventTypesEnum::PlayerDefenseSkillActiveResponse, 49, "PlayerDefenseSkillActiveResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerSkillHoldBroadcastResponse, 50, "PlayerSkillHoldBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerStateBlowBroadcastResponse, 51, "PlayerStateBlowBroadcastResponse",
     MessageKind::Broadcast},
    {EventTypesEnum::PlayerUpdateExperienceResponse, 52, "PlayerUpdateExperienceResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireLevelUpResponse, 53, "PlayerRequireLevelUpResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireLevelUpBroadcastResponse, 54,
     "PlayerRequireLevelUpBroadcastResponse", MessageKind::Broadcast},
    {EventTypesEnum::DropOutResponse, 55, "DropOutResponse", MessageKind::Response},
    {EventTypesEnum::RequiredReadyRequest, 56, "RequiredReadyRequest", MessageKind::Request},
    {EventTypesEnum::DropItemResponse, 57, "DropItemResponse", MessageKind::Response},
    {EventTypesEnum::DropMoneyResponse, 58, "DropMoneyResponse", MessageKind::Response},
    {EventTypesEnum::PlayerRequireFieldToInventoryRequest, 59,
     "PlayerRequireFieldToInventoryRequest", MessageKind::Request},
    {EventTypesEnum::PlayerItemTakeResponse, 60, "PlayerItemTakeResponse", MessageKind::Response},
    {EventTypesEnum::PlayerPickupMoneyResponse, 61, "PlayerPickupMoneyResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerPickupItemResponse, 62, "PlayerPickupItemResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerInventoryInsertResponse, 63, "PlayerInventoryInsertResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerInventorySlotUpdateResponse, 64, "PlayerInventorySlotUpdateResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireItemSlotToFieldRequest, 65, "PlayerRequireItemSlotToFieldRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerItemSlotReleaseResponse, 66, "PlayerItemSlotReleaseResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireInventoryItemSplitRequest, 67,
     "PlayerRequireInventoryItemSplitRequest", MessageKind::Request},
    {EventTypesEnum::PlayerRequireItemCombineRequest, 68, "PlayerRequireItemCombineRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerRequireStatsUpRequest, 69, "PlayerRequireStatsUpRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerRequireStatsUpResponse, 70, "PlayerRequireStatsUpResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeRequest, 71, "PlayerTradeRequest", MessageKind::Request},
    {EventTypesEnum::PlayerTradeTargetAnswerRequest, 72, "PlayerTradeTargetAnswerRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerTradeMoneyRequest, 73, "PlayerTradeMoneyRequest", MessageKind::Request},
    {EventTypesEnum::PlayerTradeItemRegisterRequest, 74, "PlayerTradeItemRegisterRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerTradeItemRemoveRequest, 75, "PlayerTradeItemRemoveRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerTradeAgreeRequest, 76, "PlayerTradeAgreeRequest", MessageKind::Request},
    {EventTypesEnum::PlayerTradeCancelRequest, 77, "PlayerTradeCancelRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerTradeCancelTargetResponse, 78, "PlayerTradeCancelTargetResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeTargetResponse, 79, "PlayerTradeTargetResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeFeedBackResponse, 80, "PlayerTradeFeedBackResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeMoneyTargetResponse, 81, "PlayerTradeMoneyTargetResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeItemRegistrationTargetResponse, 82,
     "PlayerTradeItemRegistrationTargetResponse", MessageKind::Response},
    {EventTypesEnum::PlayerTradeLockRequest, 83, "PlayerTradeLockRequest", MessageKind::Request},
    {EventTypesEnum::PlayerTradeLockTargetResponse, 84, "PlayerTradeLockTargetResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeAgreeTargetResponse, 85, "PlayerTradeAgreeTargetResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerUpdateMoneyResponse, 86, "PlayerUpdateMoneyResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerTradeCompleteTargetResponse, 87, "PlayerTradeCompleteTargetResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireBuyFromNpcRequest, 88, "PlayerRequireBuyFromNpcRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerRequireSaleToNpcRequest, 89, "PlayerRequireSaleToNpcRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerRequireInvenDrugRequest, 90, "PlayerRequireInvenDrugRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerEquipmentSlotUpdateResponse, 91, "PlayerEquipmentSlotUpdateResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireGestureBroadcastResponse, 92,
     "PlayerRequireGestureBroadcastResponse", MessageKind::Broadcast},
    {EventTypesEnum::PlayerRequireGestureRequest, 93, "PlayerRequireGestureRequest",
     MessageKind::Request},
    {EventTypesEnum::LockerItemSlotUpdateRequest, 94, "LockerItemSlotUpdateRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerRequireGetStorageRequest, 95, "PlayerRequireGetStorageRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerRequireGetStorageResponse, 96, "PlayerRequireGetStorageResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireStorageItemResponse, 97, "PlayerRequireStorageItemResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerRequireStorageSaveMoneyRequest, 98,
     "PlayerRequireStorageSaveMoneyRequest", MessageKind::Request},
    {EventTypesEnum::PlayerRequireStorageDrawMoneyRequest, 99,
     "PlayerRequireStorageDrawMoneyRequest", MessageKind::Request},
    {EventTypesEnum::PlayerRequireStorageUpdateMoneyResponse, 100,
     "PlayerRequireStorageUpdateMoneyResponse", MessageKind::Response},
    {EventTypesEnum::PlayerGrindingRegisterItemRequest, 101, "PlayerGrindingRegisterItemRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerGrindingRemoveItemRequest, 102, "PlayerGrindingRemoveItemRequest",
     MessageKind::Request},
    {EventTypesEnum::PlayerGrindingRequest, 103, "PlayerGrindingRequest", MessageKind::Request},
    {EventTypesEnum::PlayerGrindingResponse, 104, "PlayerGrindingResponse", MessageKind::Response},
    {EventTypesEnum::PlayerItemSlotUpdateResponse, 105, "PlayerItemSlotUpdateResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerItemSlotFullUpdateResponse, 106, "PlayerItemSlotFullUpdateResponse",
     MessageKind::Response},
    {EventTypesEnum::PlayerGrindingCancelRequest, 107, "PlayerGrindingCancelRequest",
     MessageKind::Request},
    {EventTypesEnum::GMGenerateItemRequest, 108, "GMGenerateItemRequest", MessageKind::Request},
    {EventTypesEnum::GMKickAllUserRequest, 109, "GMKickAllUserRequest", MessageKind::Request},
};

TEST(EventTypesTable, EveryMessageHasItsKeyNameAndKind) {
    ASSERT_EQ(std::size(kTypes), 109u);
    std::set<std::int32_t> keys;
    for (const TypeRow& row : kTypes) {
        EXPECT_EQ(static_cast<std::int32_t>(row.type), row.key) << row.name;
        EXPECT_EQ(EventTypesEnumName(static_cast<EventTypesEnum>(row.key)), row.name) << row.key;
        EXPECT_EQ(EventTypesEnumKind(row.type), row.kind) << row.name;
        keys.insert(row.key);
    }
    EXPECT_EQ(keys.size(), 109u);
    EXPECT_EQ(EventTypesEnumName(EventTypesEnum::None), "None");
    EXPECT_EQ(static_cast<std::int32_t>(EventTypesEnum::None), 0);
    EXPECT_TRUE(EventTypesEnumName(static_cast<EventTypesEnum>(110)).empty());
}

TEST(EventTypesTable, TheTypeMapsHoldEveryKeyUpTo91InTheMapOfItsDirection) {
    using ZOR::Mobile::Server::Shared::MessagePackHelper;
    const auto& requests = MessagePackHelper::RequestSerializerMap();
    const auto& responses = MessagePackHelper::ResponseDeserializerMap();
    EXPECT_EQ(requests.size(), 32u);
    EXPECT_EQ(responses.size(), 59u);
    for (const TypeRow& row : kTypes) {
        const bool mapped = row.key <= 91;
        const bool request = row.kind == MessageKind::Request;
        EXPECT_EQ(requests.contains(row.type), mapped && request) << row.name;
        EXPECT_EQ(responses.contains(row.type), mapped && !request) << row.name;
    }
}

}  // namespace
