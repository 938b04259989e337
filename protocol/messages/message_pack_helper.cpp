#include "protocol/messages/message_pack_helper.h"

#include <typeinfo>

#include "protocol/messages/messages.h"

namespace ZOR::Mobile::Server::Shared {

namespace {

using Enums::EventTypesEnum;
using Interface::IMessageData;

template <typename T>
std::vector<std::uint8_t> SerializeRecord(const IMessageData* message) {
    if (message == nullptr) {
        return {0xC0};
    }
    return MessagePackHelper::SerializeData(dynamic_cast<const T&>(*message));
}

template <typename T>
std::unique_ptr<IMessageData> DeserializeRecord(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty() && bytes.front() == 0xC0) {
        return nullptr;
    }
    return std::make_unique<T>(MessagePack::MessagePackSerializer::Deserialize<T>(bytes));
}

std::unique_ptr<IMessageData> DeserializeUnion(std::span<const std::uint8_t> bytes) {
    return MessagePack::MessagePackSerializer::Deserialize<IMessageData>(bytes);
}

}  // namespace

const std::unordered_map<EventTypesEnum, MessagePackHelper::RequestSerializer>&
MessagePackHelper::RequestSerializerMap() {
    static const std::unordered_map<EventTypesEnum, RequestSerializer> map = [] {
        Startup::Initialize();
        std::unordered_map<EventTypesEnum, RequestSerializer> filled;
        filled.reserve(32);
        filled.emplace(EventTypesEnum::ValidationRequest,
                       &SerializeRecord<Models::Requests::ValidationRequest>);
        filled.emplace(EventTypesEnum::DisconnectRequest,
                       &SerializeRecord<Models::Requests::DisconnectRequest>);
        filled.emplace(EventTypesEnum::SpawnPlayerRequest,
                       &SerializeRecord<Models::Requests::SpawnPlayerRequest>);
        filled.emplace(EventTypesEnum::GoToPositionRequest,
                       &SerializeRecord<Models::Requests::GoToPositionRequest>);
        filled.emplace(EventTypesEnum::ActionRequest,
                       &SerializeRecord<Models::Requests::ActionRequest>);
        filled.emplace(EventTypesEnum::GeneralChatRequest,
                       &SerializeRecord<Models::Requests::GeneralChatRequest>);
        filled.emplace(EventTypesEnum::ItemSlotUpdateRequest,
                       &SerializeRecord<Models::Requests::ItemSlotUpdateRequest>);
        filled.emplace(EventTypesEnum::MoveToMapRequest,
                       &SerializeRecord<Models::Requests::MoveToMapRequest>);
        filled.emplace(EventTypesEnum::PlayerMoveStateRequest,
                       &SerializeRecord<Models::Requests::PlayerMoveStateRequest>);
        filled.emplace(EventTypesEnum::PlayerActStateRequest,
                       &SerializeRecord<Models::Requests::PlayerActStateRequest>);
        filled.emplace(EventTypesEnum::RebirthRequest,
                       &SerializeRecord<Models::Requests::RebirthRequest>);
        filled.emplace(EventTypesEnum::PlayerAttackRequest,
                       &SerializeRecord<Models::Requests::PlayerAttackRequest>);
        filled.emplace(EventTypesEnum::PlayerAttackCancelRequest,
                       &SerializeRecord<Models::Requests::PlayerAttackCancelRequest>);
        filled.emplace(EventTypesEnum::PlayerActionSkillRequest,
                       &SerializeRecord<Models::Requests::PlayerActionSkillRequest>);
        filled.emplace(EventTypesEnum::PlayerSkillCancelRequest,
                       &SerializeRecord<Models::Requests::PlayerSkillCancelRequest>);
        filled.emplace(EventTypesEnum::RequiredReadyRequest,
                       &SerializeRecord<Models::Requests::RequiredReadyRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireFieldToInventoryRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireFieldToInventoryRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireItemSlotToFieldRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireItemSlotToFieldRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireInventoryItemSplitRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireInventoryItemSplitRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireItemCombineRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireItemCombineRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireStatsUpRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireStatsUpRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeTargetAnswerRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeTargetAnswerRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeMoneyRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeMoneyRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeItemRegisterRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeItemRegisterRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeItemRemoveRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeItemRemoveRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeAgreeRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeAgreeRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeCancelRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeCancelRequest>);
        filled.emplace(EventTypesEnum::PlayerTradeLockRequest,
                       &SerializeRecord<Models::Requests::PlayerTradeLockRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireBuyFromNpcRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireBuyFromNpcRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireSaleToNpcRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireSaleToNpcRequest>);
        filled.emplace(EventTypesEnum::PlayerRequireInvenDrugRequest,
                       &SerializeRecord<Models::Requests::PlayerRequireInvenDrugRequest>);
        return filled;
    }();
    return map;
}

const std::unordered_map<EventTypesEnum, MessagePackHelper::ResponseDeserializer>&
MessagePackHelper::ResponseDeserializerMap() {
    static const std::unordered_map<EventTypesEnum, ResponseDeserializer> map = [] {
        Startup::Initialize();
        std::unordered_map<EventTypesEnum, ResponseDeserializer> filled;
        filled.reserve(59);
        // This one entry reads a whole union.
        filled.emplace(EventTypesEnum::ValidationResponse, &DeserializeUnion);
        filled.emplace(EventTypesEnum::DisconnectResponse,
                       &DeserializeRecord<Models::Responses::DisconnectResponse>);
        filled.emplace(EventTypesEnum::SpawnPlayerResponse,
                       &DeserializeRecord<Models::Responses::SpawnPlayerResponse>);
        filled.emplace(EventTypesEnum::DropPlayerDataResponse,
                       &DeserializeRecord<Models::Responses::DropPlayerDataResponse>);
        filled.emplace(EventTypesEnum::GoToPositionResponse,
                       &DeserializeRecord<Models::Responses::GoToPositionResponse>);
        filled.emplace(EventTypesEnum::ActionResponse,
                       &DeserializeRecord<Models::Responses::ActionResponse>);
        filled.emplace(EventTypesEnum::GeneralChatResponse,
                       &DeserializeRecord<Models::Responses::GeneralChatResponse>);
        filled.emplace(EventTypesEnum::DropOutViewResponse,
                       &DeserializeRecord<Models::Responses::DropOutViewResponse>);
        filled.emplace(EventTypesEnum::DropMobResponse,
                       &DeserializeRecord<Models::Responses::DropMobResponse>);
        filled.emplace(EventTypesEnum::DropOutMobResponse,
                       &DeserializeRecord<Models::Responses::DropOutMobResponse>);
        filled.emplace(EventTypesEnum::MobGoToPositionResponse,
                       &DeserializeRecord<Models::Responses::MobGoToPositionResponse>);
        filled.emplace(EventTypesEnum::ItemSlotUpdateResponse,
                       &DeserializeRecord<Models::Responses::ItemSlotUpdateResponse>);
        filled.emplace(EventTypesEnum::MobAttackResponse,
                       &DeserializeRecord<Models::Responses::MobAttackResponse>);
        filled.emplace(EventTypesEnum::MobDamageResponse,
                       &DeserializeRecord<Models::Responses::MobDamageResponse>);
        filled.emplace(EventTypesEnum::MobAvoidResponse,
                       &DeserializeRecord<Models::Responses::MobAvoidResponse>);
        filled.emplace(EventTypesEnum::MoveToMapResponse,
                       &DeserializeRecord<Models::Responses::MoveToMapResponse>);
        filled.emplace(EventTypesEnum::PlayerMoveStateBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerMoveStateBroadcastResponse>);
        filled.emplace(EventTypesEnum::UpdateStateResponse,
                       &DeserializeRecord<Models::Responses::UpdateStateResponse>);
        filled.emplace(EventTypesEnum::UpdateStateBroadcastResponse,
                       &DeserializeRecord<Models::Responses::UpdateStateBroadcastResponse>);
        filled.emplace(EventTypesEnum::RebirthResponse,
                       &DeserializeRecord<Models::Responses::RebirthResponse>);
        filled.emplace(EventTypesEnum::PlayerAttackBroadcastResponse,
                       &DeserializeRecord<Models::Requests::PlayerAttackBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerAttackCancelBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerAttackCancelBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerAttackAvoidResponse,
                       &DeserializeRecord<Models::Responses::PlayerAttackAvoidResponse>);
        filled.emplace(EventTypesEnum::PlayerAttackAvoidBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerAttackAvoidBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerAttackDamageResponse,
                       &DeserializeRecord<Models::Responses::PlayerAttackDamageResponse>);
        filled.emplace(EventTypesEnum::PlayerAttackDamageBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerAttackDamageBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerSkillFactBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerSkillFactBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerSkillConsumeResponse,
                       &DeserializeRecord<Models::Responses::PlayerSkillConsumeResponse>);
        filled.emplace(EventTypesEnum::PlayerRequireSkillResponse,
                       &DeserializeRecord<Models::Responses::PlayerRequireSkillResponse>);
        filled.emplace(EventTypesEnum::PlayerActionSkillBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerActionSkillBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerItemQuestionBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerItemQuestionBroadcastResponse>);
        filled.emplace(
            EventTypesEnum::PlayerItemQuestionEndBroadcastResponse,
            &DeserializeRecord<Models::Responses::PlayerItemQuestionEndBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerDefenseSkillActiveResponse,
                       &DeserializeRecord<Models::Responses::PlayerDefenseSkillActiveResponse>);
        filled.emplace(EventTypesEnum::PlayerSkillHoldBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerSkillHoldBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerStateBlowBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerStateBlowBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerSkillCancelBroadcastResponse,
                       &DeserializeRecord<Models::Responses::PlayerSkillCancelBroadcastResponse>);
        filled.emplace(EventTypesEnum::PlayerUpdateExperienceResponse,
                       &DeserializeRecord<Models::Responses::PlayerUpdateExperienceResponse>);
        filled.emplace(EventTypesEnum::PlayerRequireLevelUpResponse,
                       &DeserializeRecord<Models::Responses::PlayerRequireLevelUpResponse>);
        filled.emplace(
            EventTypesEnum::PlayerRequireLevelUpBroadcastResponse,
            &DeserializeRecord<Models::Responses::PlayerRequireLevelUpBroadcastResponse>);
        filled.emplace(EventTypesEnum::DropOutResponse,
                       &DeserializeRecord<Models::Responses::DropOutResponse>);
        filled.emplace(EventTypesEnum::DropItemResponse,
                       &DeserializeRecord<Models::Responses::DropItemResponse>);
        filled.emplace(EventTypesEnum::DropMoneyResponse,
                       &DeserializeRecord<Models::Responses::DropMoneyResponse>);
        filled.emplace(EventTypesEnum::PlayerItemTakeResponse,
                       &DeserializeRecord<Models::Responses::PlayerItemTakeResponse>);
        filled.emplace(EventTypesEnum::PlayerPickupMoneyResponse,
                       &DeserializeRecord<Models::Responses::PlayerPickupMoneyResponse>);
        filled.emplace(EventTypesEnum::PlayerPickupItemResponse,
                       &DeserializeRecord<Models::Responses::PlayerPickupItemResponse>);
        filled.emplace(EventTypesEnum::PlayerInventoryInsertResponse,
                       &DeserializeRecord<Models::Responses::PlayerInventoryInsertResponse>);
        filled.emplace(EventTypesEnum::PlayerInventorySlotUpdateResponse,
                       &DeserializeRecord<Models::Responses::PlayerInventorySlotUpdateResponse>);
        filled.emplace(EventTypesEnum::PlayerItemSlotReleaseResponse,
                       &DeserializeRecord<Models::Responses::PlayerItemSlotReleaseResponse>);
        filled.emplace(EventTypesEnum::PlayerRequireStatsUpResponse,
                       &DeserializeRecord<Models::Responses::PlayerRequireStatsUpResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeCancelTargetResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeCancelTargetResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeTargetResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeTargetResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeFeedBackResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeFeedBackResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeMoneyTargetResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeMoneyTargetResponse>);
        filled.emplace(
            EventTypesEnum::PlayerTradeItemRegistrationTargetResponse,
            &DeserializeRecord<Models::Responses::PlayerTradeItemRegistrationTargetResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeLockTargetResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeLockTargetResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeAgreeTargetResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeAgreeTargetResponse>);
        filled.emplace(EventTypesEnum::PlayerUpdateMoneyResponse,
                       &DeserializeRecord<Models::Responses::PlayerUpdateMoneyResponse>);
        filled.emplace(EventTypesEnum::PlayerTradeCompleteTargetResponse,
                       &DeserializeRecord<Models::Responses::PlayerTradeCompleteTargetResponse>);
        filled.emplace(EventTypesEnum::PlayerEquipmentSlotUpdateResponse,
                       &DeserializeRecord<Models::Responses::PlayerEquipmentSlotUpdateResponse>);
        return filled;
    }();
    return map;
}

}  // namespace ZOR::Mobile::Server::Shared
