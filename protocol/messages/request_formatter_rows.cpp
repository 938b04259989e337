#include "protocol/messages/message_formatter_rows.h"

#include "protocol/messages/message_formatters.h"
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/combat_requests.h"
#include "protocol/messages/requests/game_master_requests.h"
#include "protocol/messages/requests/grinding_requests.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/storage_requests.h"
#include "protocol/messages/requests/trade_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/broadcast_responses.h"

namespace MessagePack::Resolvers {

// Each of these RecordFormatters is instantiated here only.
void AddRequestFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows) {
    namespace Models = ::ZOR::Mobile::Server::Shared::Models;
    namespace FM = Formatters::ZOR::Mobile::Server::Shared::Models;
    using Helper = GeneratedResolverGetFormatterHelper;
    rows.push_back(Helper::MakeRow<Models::Requests::ValidationRequest,
                                   FM::Requests::ValidationRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::DisconnectRequest,
                                   FM::Requests::DisconnectRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::SpawnPlayerRequest,
                                   FM::Requests::SpawnPlayerRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::RequiredReadyRequest,
                                   FM::Requests::RequiredReadyRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::GoToPositionRequest,
                                   FM::Requests::GoToPositionRequestFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Requests::ActionRequest, FM::Requests::ActionRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::MoveToMapRequest,
                                   FM::Requests::MoveToMapRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerMoveStateRequest,
                                   FM::Requests::PlayerMoveStateRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerActStateRequest,
                                   FM::Requests::PlayerActStateRequestFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Requests::RebirthRequest, FM::Requests::RebirthRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireGestureRequest,
                                   FM::Requests::PlayerRequireGestureRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerAttackRequest,
                                   FM::Requests::PlayerAttackRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerAttackCancelRequest,
                                   FM::Requests::PlayerAttackCancelRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerActionSkillRequest,
                                   FM::Requests::PlayerActionSkillRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerSkillCancelRequest,
                                   FM::Requests::PlayerSkillCancelRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireStatsUpRequest,
                                   FM::Requests::PlayerRequireStatsUpRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::GeneralChatRequest,
                                   FM::Requests::GeneralChatRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::GMGenerateItemRequest,
                                   FM::Requests::GMGenerateItemRequestFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Requests::GameMasterRequests::GMKickAllUserRequest,
                        FM::Requests::GameMasterRequests::GMKickAllUserRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::ItemSlotUpdateRequest,
                                   FM::Requests::ItemSlotUpdateRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::LockerItemSlotUpdateRequest,
                                   FM::Requests::LockerItemSlotUpdateRequestFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Requests::PlayerRequireInventoryItemSplitRequest,
                        FM::Requests::PlayerRequireInventoryItemSplitRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireItemCombineRequest,
                                   FM::Requests::PlayerRequireItemCombineRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireItemSlotToFieldRequest,
                                   FM::Requests::PlayerRequireItemSlotToFieldRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireFieldToInventoryRequest,
                                   FM::Requests::PlayerRequireFieldToInventoryRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireInvenDrugRequest,
                                   FM::Requests::PlayerRequireInvenDrugRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireBuyFromNpcRequest,
                                   FM::Requests::PlayerRequireBuyFromNpcRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireSaleToNpcRequest,
                                   FM::Requests::PlayerRequireSaleToNpcRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeRequest,
                                   FM::Requests::PlayerTradeRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeTargetAnswerRequest,
                                   FM::Requests::PlayerTradeTargetAnswerRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeMoneyRequest,
                                   FM::Requests::PlayerTradeMoneyRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeItemRegisterRequest,
                                   FM::Requests::PlayerTradeItemRegisterRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeItemRemoveRequest,
                                   FM::Requests::PlayerTradeItemRemoveRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeLockRequest,
                                   FM::Requests::PlayerTradeLockRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeAgreeRequest,
                                   FM::Requests::PlayerTradeAgreeRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerTradeCancelRequest,
                                   FM::Requests::PlayerTradeCancelRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireGetStorageRequest,
                                   FM::Requests::PlayerRequireGetStorageRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireStorageSaveMoneyRequest,
                                   FM::Requests::PlayerRequireStorageSaveMoneyRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerRequireStorageDrawMoneyRequest,
                                   FM::Requests::PlayerRequireStorageDrawMoneyRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerGrindingRegisterItemRequest,
                                   FM::Requests::PlayerGrindingRegisterItemRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerGrindingRemoveItemRequest,
                                   FM::Requests::PlayerGrindingRemoveItemRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerGrindingRequest,
                                   FM::Requests::PlayerGrindingRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerGrindingCancelRequest,
                                   FM::Requests::PlayerGrindingCancelRequestFormatter>());
    rows.push_back(Helper::MakeRow<Models::Requests::PlayerAttackBroadcastResponse,
                                   FM::Requests::PlayerAttackBroadcastResponseFormatter>());
}

}  // namespace MessagePack::Resolvers
