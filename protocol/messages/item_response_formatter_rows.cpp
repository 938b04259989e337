/*
 * Appends the formatter rows for item, mob, drop, trade, storage and grinding responses to a
 * vector the caller owns. Each row comes from MakeRow with two template arguments, the message
 * class and then its formatter, both named in full. Rows already in the vector are kept, and a
 * second call would append the same rows again. The list is written out by hand and not expanded
 * from ZOR_MESSAGE_TYPES, so a new message there adds no row here.
 */
#include "protocol/messages/message_formatter_rows.h"

#include "protocol/messages/message_formatters.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/storage_responses.h"
#include "protocol/messages/responses/trade_responses.h"

namespace MessagePack::Resolvers {

// Each of these RecordFormatters is instantiated here only.
void AddItemResponseFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows) {
    namespace Models = ::ZOR::Mobile::Server::Shared::Models;
    namespace FM = Formatters::ZOR::Mobile::Server::Shared::Models;
    using Helper = GeneratedResolverGetFormatterHelper;
    // Rows are grouped by subject, not by union key: this class has key 19 and the next one 60. As
    // push_back may move the vector's storage, references into rows do not stay valid across this
    // function.
    rows.push_back(Helper::MakeRow<Models::Responses::ItemSlotUpdateResponse,
                                   FM::Responses::ItemSlotUpdateResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerItemTakeResponse,
                                   FM::Responses::PlayerItemTakeResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerPickupMoneyResponse,
                                   FM::Responses::PlayerPickupMoneyResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerPickupItemResponse,
                                   FM::Responses::PlayerPickupItemResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerInventoryInsertResponse,
                                   FM::Responses::PlayerInventoryInsertResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerInventorySlotUpdateResponse,
                                   FM::Responses::PlayerInventorySlotUpdateResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerItemSlotReleaseResponse,
                                   FM::Responses::PlayerItemSlotReleaseResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerUpdateMoneyResponse,
                                   FM::Responses::PlayerUpdateMoneyResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerEquipmentSlotUpdateResponse,
                                   FM::Responses::PlayerEquipmentSlotUpdateResponseFormatter>());
    // A different class from the ItemSlotUpdateResponse of the first row, with its own key: 105
    // here, 19 there. This message and the next are marked NoMap in ZOR_MESSAGE_TYPES, so no
    // MessagePackHelper type map holds them, yet they have formatter rows like the others.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerItemSlotUpdateResponse,
                                   FM::Responses::PlayerItemSlotUpdateResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerItemSlotFullUpdateResponse,
                                   FM::Responses::PlayerItemSlotFullUpdateResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::DropMobResponse,
                                   FM::Responses::DropMobResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::DropOutMobResponse,
                                   FM::Responses::DropOutMobResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::MobGoToPositionResponse,
                                   FM::Responses::MobGoToPositionResponseFormatter>());
    // Close in name to DropOutMobResponse above but a separate message: key 55 here, 16 there.
    rows.push_back(Helper::MakeRow<Models::Responses::DropOutResponse,
                                   FM::Responses::DropOutResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::DropItemResponse,
                                   FM::Responses::DropItemResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::DropMoneyResponse,
                                   FM::Responses::DropMoneyResponseFormatter>());
    // From here to PlayerTradeCompleteTargetResponse come the trade messages the server sends. The
    // trade requests the client sends, such as PlayerTradeRequest, get no row in this function.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeTargetResponse,
                                   FM::Responses::PlayerTradeTargetResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeFeedBackResponse,
                                   FM::Responses::PlayerTradeFeedBackResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeMoneyTargetResponse,
                                   FM::Responses::PlayerTradeMoneyTargetResponseFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Responses::PlayerTradeItemRegistrationTargetResponse,
                        FM::Responses::PlayerTradeItemRegistrationTargetResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeLockTargetResponse,
                                   FM::Responses::PlayerTradeLockTargetResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeAgreeTargetResponse,
                                   FM::Responses::PlayerTradeAgreeTargetResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeCancelTargetResponse,
                                   FM::Responses::PlayerTradeCancelTargetResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerTradeCompleteTargetResponse,
                                   FM::Responses::PlayerTradeCompleteTargetResponseFormatter>());
    // The storage responses, keys 96, 97 and 100, are NoMap messages too.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerRequireGetStorageResponse,
                                   FM::Responses::PlayerRequireGetStorageResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerRequireStorageItemResponse,
                                   FM::Responses::PlayerRequireStorageItemResponseFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Responses::PlayerRequireStorageUpdateMoneyResponse,
                        FM::Responses::PlayerRequireStorageUpdateMoneyResponseFormatter>());
    // The only grinding message here, key 104 and also NoMap; the grinding requests, 101 to 103
    // and 107, are not added by this function.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerGrindingResponse,
                                   FM::Responses::PlayerGrindingResponseFormatter>());
}

}  // namespace MessagePack::Resolvers
