/*
 * Appends one row for each of 36 response messages to a vector that the caller passes in. MakeRow
 * takes the message type and its formatter type as template arguments, so each pairing is fixed at
 * compile time. The formatter's name follows from the message: the same namespace path under
 * Formatters, with Formatter added to the type name. Broadcast messages come first, then those
 * about the world, then combat. Existing rows are neither cleared nor searched for duplicates, so
 * a second call on the same vector would add the same 36 again.
 */
#include "protocol/messages/message_formatter_rows.h"

#include "protocol/messages/message_formatters.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/messages/responses/combat_responses.h"
#include "protocol/messages/responses/world_responses.h"

namespace MessagePack::Resolvers {

// Each of these RecordFormatters is instantiated here only.
void AddResponseFormatterRows(std::vector<GeneratedResolverGetFormatterHelper::Row>& rows) {
    namespace Models = ::ZOR::Mobile::Server::Shared::Models;
    namespace FM = Formatters::ZOR::Mobile::Server::Shared::Models;
    using Helper = GeneratedResolverGetFormatterHelper;
    // Models begins with :: because a lookup from inside MessagePack::Resolvers could otherwise
    // stop at a nearer ZOR. FM has no such prefix, so Formatters is looked up through the
    // enclosing namespaces.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerMoveStateBroadcastResponse,
                                   FM::Responses::PlayerMoveStateBroadcastResponseFormatter>());
    // The broadcast type and UpdateStateResponse are unrelated C++ types despite their similar
    // names, so each needs its own row.
    rows.push_back(Helper::MakeRow<Models::Responses::UpdateStateBroadcastResponse,
                                   FM::Responses::UpdateStateBroadcastResponseFormatter>());
    // Any push_back here may move the vector to new storage, so a caller must not hold references
    // or iterators to earlier rows across this function.
    rows.push_back(
        Helper::MakeRow<Models::Responses::PlayerRequireGestureBroadcastResponse,
                        FM::Responses::PlayerRequireGestureBroadcastResponseFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Responses::PlayerRequireLevelUpBroadcastResponse,
                        FM::Responses::PlayerRequireLevelUpBroadcastResponseFormatter>());
    // PlayerAttackBroadcastResponse gets no row in this function: it is declared in
    // Models::Requests, while every row here takes its message from Models::Responses.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerAttackCancelBroadcastResponse,
                                   FM::Responses::PlayerAttackCancelBroadcastResponseFormatter>());
    // Key 4 is ClientId in this message but Type in PlayerAttackDamageResponse, so one formatter
    // could not serve both.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerAttackDamageBroadcastResponse,
                                   FM::Responses::PlayerAttackDamageBroadcastResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerAttackAvoidBroadcastResponse,
                                   FM::Responses::PlayerAttackAvoidBroadcastResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerActionSkillBroadcastResponse,
                                   FM::Responses::PlayerActionSkillBroadcastResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerSkillCancelBroadcastResponse,
                                   FM::Responses::PlayerSkillCancelBroadcastResponseFormatter>());
    // The row covers the message only. Its Actor member wraps a TargetInfo, a type for which this
    // function adds no row.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerSkillFactBroadcastResponse,
                                   FM::Responses::PlayerSkillFactBroadcastResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerSkillHoldBroadcastResponse,
                                   FM::Responses::PlayerSkillHoldBroadcastResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerStateBlowBroadcastResponse,
                                   FM::Responses::PlayerStateBlowBroadcastResponseFormatter>());
    // Here too the nested type, ItemQuestionFact, gets no row from this function.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerItemQuestionBroadcastResponse,
                                   FM::Responses::PlayerItemQuestionBroadcastResponseFormatter>());
    rows.push_back(
        Helper::MakeRow<Models::Responses::PlayerItemQuestionEndBroadcastResponse,
                        FM::Responses::PlayerItemQuestionEndBroadcastResponseFormatter>());
    // From here down to RebirthResponse the messages are declared in neither the broadcast nor the
    // combat header.
    rows.push_back(Helper::MakeRow<Models::Responses::DisconnectResponse,
                                   FM::Responses::DisconnectResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::ValidationResponse,
                                   FM::Responses::ValidationResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::SpawnPlayerResponse,
                                   FM::Responses::SpawnPlayerResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::DropPlayerDataResponse,
                                   FM::Responses::DropPlayerDataResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::GoToPositionResponse,
                                   FM::Responses::GoToPositionResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::ActionResponse,
                                   FM::Responses::ActionResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::GeneralChatResponse,
                                   FM::Responses::GeneralChatResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::DropOutViewResponse,
                                   FM::Responses::DropOutViewResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::MoveToMapResponse,
                                   FM::Responses::MoveToMapResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::UpdateStateResponse,
                                   FM::Responses::UpdateStateResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::RebirthResponse,
                                   FM::Responses::RebirthResponseFormatter>());
    // The combat messages start here and keep the order in which combat_responses.h declares them,
    // so the two lists can be compared from top to bottom.
    rows.push_back(Helper::MakeRow<Models::Responses::MobAttackResponse,
                                   FM::Responses::MobAttackResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::MobDamageResponse,
                                   FM::Responses::MobDamageResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::MobAvoidResponse,
                                   FM::Responses::MobAvoidResponseFormatter>());
    // Without the ClientId of its broadcast counterpart, this message has Type at key 2 instead of
    // 3.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerAttackAvoidResponse,
                                   FM::Responses::PlayerAttackAvoidResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerAttackDamageResponse,
                                   FM::Responses::PlayerAttackDamageResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerSkillConsumeResponse,
                                   FM::Responses::PlayerSkillConsumeResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerRequireSkillResponse,
                                   FM::Responses::PlayerRequireSkillResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerDefenseSkillActiveResponse,
                                   FM::Responses::PlayerDefenseSkillActiveResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerUpdateExperienceResponse,
                                   FM::Responses::PlayerUpdateExperienceResponseFormatter>());
    // This message has six keys, while the level-up broadcast has only ClientId and Type; mixing
    // up the two formatters would misread both.
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerRequireLevelUpResponse,
                                   FM::Responses::PlayerRequireLevelUpResponseFormatter>());
    rows.push_back(Helper::MakeRow<Models::Responses::PlayerRequireStatsUpResponse,
                                   FM::Responses::PlayerRequireStatsUpResponseFormatter>());
}

}  // namespace MessagePack::Resolvers
