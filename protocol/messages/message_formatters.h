#pragma once

#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/enum_formatter.h"
#include "protocol/msgpack/record_formatter.h"

// The formatter of each message class, named after it, in the formatters namespace followed by
// the class's own. Inside these namespaces the game's ZOR is spelled ::ZOR.
namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums {
// Type inside a body: the shortest integer form, one byte for every defined value.
using EventTypesEnumFormatter = EnumFormatter<::ZOR::Mobile::Server::Shared::Enums::EventTypesEnum>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Enums

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::Requests {
namespace M = ::ZOR::Mobile::Server::Shared::Models::Requests;
using ValidationRequestFormatter = RecordFormatter<M::ValidationRequest>;
using DisconnectRequestFormatter = RecordFormatter<M::DisconnectRequest>;
using SpawnPlayerRequestFormatter = RecordFormatter<M::SpawnPlayerRequest>;
using RequiredReadyRequestFormatter = RecordFormatter<M::RequiredReadyRequest>;
using GoToPositionRequestFormatter = RecordFormatter<M::GoToPositionRequest>;
using ActionRequestFormatter = RecordFormatter<M::ActionRequest>;
using MoveToMapRequestFormatter = RecordFormatter<M::MoveToMapRequest>;
using PlayerMoveStateRequestFormatter = RecordFormatter<M::PlayerMoveStateRequest>;
using PlayerActStateRequestFormatter = RecordFormatter<M::PlayerActStateRequest>;
using RebirthRequestFormatter = RecordFormatter<M::RebirthRequest>;
using PlayerRequireGestureRequestFormatter = RecordFormatter<M::PlayerRequireGestureRequest>;
using PlayerAttackRequestFormatter = RecordFormatter<M::PlayerAttackRequest>;
using PlayerAttackCancelRequestFormatter = RecordFormatter<M::PlayerAttackCancelRequest>;
using PlayerActionSkillRequestFormatter = RecordFormatter<M::PlayerActionSkillRequest>;
using PlayerSkillCancelRequestFormatter = RecordFormatter<M::PlayerSkillCancelRequest>;
using PlayerRequireStatsUpRequestFormatter = RecordFormatter<M::PlayerRequireStatsUpRequest>;
using GeneralChatRequestFormatter = RecordFormatter<M::GeneralChatRequest>;
using GMGenerateItemRequestFormatter = RecordFormatter<M::GMGenerateItemRequest>;
using ItemSlotUpdateRequestFormatter = RecordFormatter<M::ItemSlotUpdateRequest>;
using LockerItemSlotUpdateRequestFormatter = RecordFormatter<M::LockerItemSlotUpdateRequest>;
using PlayerRequireInventoryItemSplitRequestFormatter =
    RecordFormatter<M::PlayerRequireInventoryItemSplitRequest>;
using PlayerRequireItemCombineRequestFormatter =
    RecordFormatter<M::PlayerRequireItemCombineRequest>;
using PlayerRequireItemSlotToFieldRequestFormatter =
    RecordFormatter<M::PlayerRequireItemSlotToFieldRequest>;
using PlayerRequireFieldToInventoryRequestFormatter =
    RecordFormatter<M::PlayerRequireFieldToInventoryRequest>;
using PlayerRequireInvenDrugRequestFormatter = RecordFormatter<M::PlayerRequireInvenDrugRequest>;
using PlayerRequireBuyFromNpcRequestFormatter = RecordFormatter<M::PlayerRequireBuyFromNpcRequest>;
using PlayerRequireSaleToNpcRequestFormatter = RecordFormatter<M::PlayerRequireSaleToNpcRequest>;
using PlayerTradeRequestFormatter = RecordFormatter<M::PlayerTradeRequest>;
using PlayerTradeTargetAnswerRequestFormatter = RecordFormatter<M::PlayerTradeTargetAnswerRequest>;
using PlayerTradeMoneyRequestFormatter = RecordFormatter<M::PlayerTradeMoneyRequest>;
using PlayerTradeItemRegisterRequestFormatter = RecordFormatter<M::PlayerTradeItemRegisterRequest>;
using PlayerTradeItemRemoveRequestFormatter = RecordFormatter<M::PlayerTradeItemRemoveRequest>;
using PlayerTradeLockRequestFormatter = RecordFormatter<M::PlayerTradeLockRequest>;
using PlayerTradeAgreeRequestFormatter = RecordFormatter<M::PlayerTradeAgreeRequest>;
using PlayerTradeCancelRequestFormatter = RecordFormatter<M::PlayerTradeCancelRequest>;
using PlayerRequireGetStorageRequestFormatter = RecordFormatter<M::PlayerRequireGetStorageRequest>;
using PlayerRequireStorageSaveMoneyRequestFormatter =
    RecordFormatter<M::PlayerRequireStorageSaveMoneyRequest>;
using PlayerRequireStorageDrawMoneyRequestFormatter =
    RecordFormatter<M::PlayerRequireStorageDrawMoneyRequest>;
using PlayerGrindingRegisterItemRequestFormatter =
    RecordFormatter<M::PlayerGrindingRegisterItemRequest>;
using PlayerGrindingRemoveItemRequestFormatter =
    RecordFormatter<M::PlayerGrindingRemoveItemRequest>;
using PlayerGrindingRequestFormatter = RecordFormatter<M::PlayerGrindingRequest>;
using PlayerGrindingCancelRequestFormatter = RecordFormatter<M::PlayerGrindingCancelRequest>;
using PlayerAttackBroadcastResponseFormatter = RecordFormatter<M::PlayerAttackBroadcastResponse>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::Requests

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::Requests::
    GameMasterRequests {
namespace M = ::ZOR::Mobile::Server::Shared::Models::Requests::GameMasterRequests;
using GMKickAllUserRequestFormatter = RecordFormatter<M::GMKickAllUserRequest>;
}  // namespace
   // MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::Requests::GameMasterRequests

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::Responses {
namespace M = ::ZOR::Mobile::Server::Shared::Models::Responses;
using PlayerMoveStateBroadcastResponseFormatter =
    RecordFormatter<M::PlayerMoveStateBroadcastResponse>;
using UpdateStateBroadcastResponseFormatter = RecordFormatter<M::UpdateStateBroadcastResponse>;
using PlayerRequireGestureBroadcastResponseFormatter =
    RecordFormatter<M::PlayerRequireGestureBroadcastResponse>;
using PlayerRequireLevelUpBroadcastResponseFormatter =
    RecordFormatter<M::PlayerRequireLevelUpBroadcastResponse>;
using PlayerAttackCancelBroadcastResponseFormatter =
    RecordFormatter<M::PlayerAttackCancelBroadcastResponse>;
using PlayerAttackDamageBroadcastResponseFormatter =
    RecordFormatter<M::PlayerAttackDamageBroadcastResponse>;
using PlayerAttackAvoidBroadcastResponseFormatter =
    RecordFormatter<M::PlayerAttackAvoidBroadcastResponse>;
using PlayerActionSkillBroadcastResponseFormatter =
    RecordFormatter<M::PlayerActionSkillBroadcastResponse>;
using PlayerSkillCancelBroadcastResponseFormatter =
    RecordFormatter<M::PlayerSkillCancelBroadcastResponse>;
using PlayerSkillFactBroadcastResponseFormatter =
    RecordFormatter<M::PlayerSkillFactBroadcastResponse>;
using PlayerSkillHoldBroadcastResponseFormatter =
    RecordFormatter<M::PlayerSkillHoldBroadcastResponse>;
using PlayerStateBlowBroadcastResponseFormatter =
    RecordFormatter<M::PlayerStateBlowBroadcastResponse>;
using PlayerItemQuestionBroadcastResponseFormatter =
    RecordFormatter<M::PlayerItemQuestionBroadcastResponse>;
using PlayerItemQuestionEndBroadcastResponseFormatter =
    RecordFormatter<M::PlayerItemQuestionEndBroadcastResponse>;
using DisconnectResponseFormatter = RecordFormatter<M::DisconnectResponse>;
using ValidationResponseFormatter = RecordFormatter<M::ValidationResponse>;
using SpawnPlayerResponseFormatter = RecordFormatter<M::SpawnPlayerResponse>;
using DropPlayerDataResponseFormatter = RecordFormatter<M::DropPlayerDataResponse>;
using GoToPositionResponseFormatter = RecordFormatter<M::GoToPositionResponse>;
using ActionResponseFormatter = RecordFormatter<M::ActionResponse>;
using GeneralChatResponseFormatter = RecordFormatter<M::GeneralChatResponse>;
using DropOutViewResponseFormatter = RecordFormatter<M::DropOutViewResponse>;
using MoveToMapResponseFormatter = RecordFormatter<M::MoveToMapResponse>;
using UpdateStateResponseFormatter = RecordFormatter<M::UpdateStateResponse>;
using RebirthResponseFormatter = RecordFormatter<M::RebirthResponse>;
using MobAttackResponseFormatter = RecordFormatter<M::MobAttackResponse>;
using MobDamageResponseFormatter = RecordFormatter<M::MobDamageResponse>;
using MobAvoidResponseFormatter = RecordFormatter<M::MobAvoidResponse>;
using PlayerAttackAvoidResponseFormatter = RecordFormatter<M::PlayerAttackAvoidResponse>;
using PlayerAttackDamageResponseFormatter = RecordFormatter<M::PlayerAttackDamageResponse>;
using PlayerSkillConsumeResponseFormatter = RecordFormatter<M::PlayerSkillConsumeResponse>;
using PlayerRequireSkillResponseFormatter = RecordFormatter<M::PlayerRequireSkillResponse>;
using PlayerDefenseSkillActiveResponseFormatter =
    RecordFormatter<M::PlayerDefenseSkillActiveResponse>;
using PlayerUpdateExperienceResponseFormatter = RecordFormatter<M::PlayerUpdateExperienceResponse>;
using PlayerRequireLevelUpResponseFormatter = RecordFormatter<M::PlayerRequireLevelUpResponse>;
using PlayerRequireStatsUpResponseFormatter = RecordFormatter<M::PlayerRequireStatsUpResponse>;
using ItemSlotUpdateResponseFormatter = RecordFormatter<M::ItemSlotUpdateResponse>;
using PlayerItemTakeResponseFormatter = RecordFormatter<M::PlayerItemTakeResponse>;
using PlayerPickupMoneyResponseFormatter = RecordFormatter<M::PlayerPickupMoneyResponse>;
using PlayerPickupItemResponseFormatter = RecordFormatter<M::PlayerPickupItemResponse>;
using PlayerInventoryInsertResponseFormatter = RecordFormatter<M::PlayerInventoryInsertResponse>;
using PlayerInventorySlotUpdateResponseFormatter =
    RecordFormatter<M::PlayerInventorySlotUpdateResponse>;
using PlayerItemSlotReleaseResponseFormatter = RecordFormatter<M::PlayerItemSlotReleaseResponse>;
using PlayerUpdateMoneyResponseFormatter = RecordFormatter<M::PlayerUpdateMoneyResponse>;
using PlayerEquipmentSlotUpdateResponseFormatter =
    RecordFormatter<M::PlayerEquipmentSlotUpdateResponse>;
using PlayerItemSlotUpdateResponseFormatter = RecordFormatter<M::PlayerItemSlotUpdateResponse>;
using PlayerItemSlotFullUpdateResponseFormatter =
    RecordFormatter<M::PlayerItemSlotFullUpdateResponse>;
using DropMobResponseFormatter = RecordFormatter<M::DropMobResponse>;
using DropOutMobResponseFormatter = RecordFormatter<M::DropOutMobResponse>;
using MobGoToPositionResponseFormatter = RecordFormatter<M::MobGoToPositionResponse>;
using DropOutResponseFormatter = RecordFormatter<M::DropOutResponse>;
using DropItemResponseFormatter = RecordFormatter<M::DropItemResponse>;
using DropMoneyResponseFormatter = RecordFormatter<M::DropMoneyResponse>;
using PlayerTradeTargetResponseFormatter = RecordFormatter<M::PlayerTradeTargetResponse>;
using PlayerTradeFeedBackResponseFormatter = RecordFormatter<M::PlayerTradeFeedBackResponse>;
using PlayerTradeMoneyTargetResponseFormatter = RecordFormatter<M::PlayerTradeMoneyTargetResponse>;
using PlayerTradeItemRegistrationTargetResponseFormatter =
    RecordFormatter<M::PlayerTradeItemRegistrationTargetResponse>;
using PlayerTradeLockTargetResponseFormatter = RecordFormatter<M::PlayerTradeLockTargetResponse>;
using PlayerTradeAgreeTargetResponseFormatter = RecordFormatter<M::PlayerTradeAgreeTargetResponse>;
using PlayerTradeCancelTargetResponseFormatter =
    RecordFormatter<M::PlayerTradeCancelTargetResponse>;
using PlayerTradeCompleteTargetResponseFormatter =
    RecordFormatter<M::PlayerTradeCompleteTargetResponse>;
using PlayerRequireGetStorageResponseFormatter =
    RecordFormatter<M::PlayerRequireGetStorageResponse>;
using PlayerRequireStorageItemResponseFormatter =
    RecordFormatter<M::PlayerRequireStorageItemResponse>;
using PlayerRequireStorageUpdateMoneyResponseFormatter =
    RecordFormatter<M::PlayerRequireStorageUpdateMoneyResponse>;
using PlayerGrindingResponseFormatter = RecordFormatter<M::PlayerGrindingResponse>;
}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Models::Responses
