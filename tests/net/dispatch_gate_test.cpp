/*
 * Checks which message types Client::OnMessageReceived lets through to the world's handler. The
 * gate is called directly for every key from 1 to 109, then reached once through a real socket,
 * and once with no handler present. The handler is found through IPlayerHandler::Instance, which
 * RecordingPlayerHandler sets in Awake, so the direct calls need no connection.
 */
#include "tests/net/client_fixture.h"

#include <set>
#include <string>

namespace net::test {
namespace {

using ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName;

// The response and broadcast types the client accepts (the 58 of the world's rows, the skill
// check answer and the two question-item broadcasts), by name (their keys are pinned with
// the message table).
const std::set<EventTypesEnum> kPassed = {
    EventTypesEnum::DisconnectResponse,
    EventTypesEnum::ValidationResponse,
    EventTypesEnum::SpawnPlayerResponse,
    EventTypesEnum::DropPlayerDataResponse,
    EventTypesEnum::GoToPositionResponse,
    EventTypesEnum::ActionResponse,
    EventTypesEnum::GeneralChatResponse,
    EventTypesEnum::DropMobResponse,
    EventTypesEnum::MobGoToPositionResponse,
    EventTypesEnum::ItemSlotUpdateResponse,
    EventTypesEnum::MobAttackResponse,
    EventTypesEnum::MobDamageResponse,
    EventTypesEnum::MobAvoidResponse,
    EventTypesEnum::MoveToMapResponse,
    EventTypesEnum::PlayerMoveStateBroadcastResponse,
    EventTypesEnum::UpdateStateResponse,
    EventTypesEnum::UpdateStateBroadcastResponse,
    EventTypesEnum::RebirthResponse,
    EventTypesEnum::PlayerAttackBroadcastResponse,
    EventTypesEnum::PlayerAttackCancelBroadcastResponse,
    EventTypesEnum::PlayerAttackAvoidResponse,
    EventTypesEnum::PlayerAttackAvoidBroadcastResponse,
    EventTypesEnum::PlayerAttackDamageResponse,
    EventTypesEnum::PlayerAttackDamageBroadcastResponse,
    EventTypesEnum::PlayerSkillFactBroadcastResponse,
    EventTypesEnum::PlayerRequireSkillResponse,
    EventTypesEnum::PlayerSkillCancelBroadcastResponse,
    EventTypesEnum::PlayerActionSkillBroadcastResponse,
    EventTypesEnum::PlayerItemQuestionBroadcastResponse,
    EventTypesEnum::PlayerItemQuestionEndBroadcastResponse,
    EventTypesEnum::PlayerSkillHoldBroadcastResponse,
    EventTypesEnum::PlayerUpdateExperienceResponse,
    EventTypesEnum::PlayerRequireLevelUpResponse,
    EventTypesEnum::PlayerRequireLevelUpBroadcastResponse,
    EventTypesEnum::DropOutResponse,
    EventTypesEnum::DropItemResponse,
    EventTypesEnum::DropMoneyResponse,
    EventTypesEnum::PlayerItemTakeResponse,
    EventTypesEnum::PlayerPickupMoneyResponse,
    EventTypesEnum::PlayerPickupItemResponse,
    EventTypesEnum::PlayerInventoryInsertResponse,
    EventTypesEnum::PlayerInventorySlotUpdateResponse,
    EventTypesEnum::PlayerItemSlotReleaseResponse,
    EventTypesEnum::PlayerRequireStatsUpResponse,
    EventTypesEnum::PlayerTradeCancelTargetResponse,
    EventTypesEnum::PlayerTradeTargetResponse,
    EventTypesEnum::PlayerTradeFeedBackResponse,
    EventTypesEnum::PlayerTradeMoneyTargetResponse,
    EventTypesEnum::PlayerTradeItemRegistrationTargetResponse,
    EventTypesEnum::PlayerTradeLockTargetResponse,
    EventTypesEnum::PlayerTradeAgreeTargetResponse,
    EventTypesEnum::PlayerUpdateMoneyResponse,
    EventTypesEnum::PlayerTradeCompleteTargetResponse,
    EventTypesEnum::PlayerEquipmentSlotUpdateResponse,
    EventTypesEnum::PlayerRequireGestureBroadcastResponse,
    EventTypesEnum::PlayerRequireGetStorageResponse,
    EventTypesEnum::PlayerRequireStorageItemResponse,
    EventTypesEnum::PlayerRequireStorageUpdateMoneyResponse,
    EventTypesEnum::PlayerGrindingResponse,
    EventTypesEnum::PlayerItemSlotUpdateResponse,
    EventTypesEnum::PlayerItemSlotFullUpdateResponse,
};

class DispatchGateTest : public ClientFixture {};

TEST_F(DispatchGateTest, PassesTheAcceptedTypesAndLogsTheOthers) {
    // A set drops duplicates, so a type listed twice above would show here as a smaller size. A
    // newly accepted type needs both a row in the set and a new number here.
    ASSERT_EQ(kPassed.size(), 61u);
    for (int key = 1; key <= 109; ++key) {
        const auto type = static_cast<EventTypesEnum>(key);
        // Both records are emptied for each key, so a message or line left by one type cannot
        // count for the next.
        handler->received.clear();
        log.Clear();
        // The call passes the message on or logs before it returns; no step is needed before the
        // checks. The payload stays empty because the gate is tested on the type alone.
        Client::OnMessageReceived(std::make_shared<RawMessage>(type));
        const std::string name(EventTypesEnumName(type));
        if (kPassed.count(type)) {
            EXPECT_EQ(handler->types(), std::vector<EventTypesEnum>{type}) << name;
            EXPECT_TRUE(log.lines().empty()) << name;
        } else {
            EXPECT_TRUE(handler->received.empty()) << name;
            // Fatal, unlike the checks around it, because the next line indexes lines()[0], which
            // would be undefined behaviour on an empty list. The first type without exactly one
            // line therefore ends the whole loop.
            ASSERT_EQ(log.lines().size(), 1u) << name;
            EXPECT_EQ(log.lines()[0].text, "RESPONSE MESSAGE TYPE NOT REGISTERED! " + name);
        }
    }
}

TEST_F(DispatchGateTest, AReceivedUnregisteredTypeLogsOneLine) {
    ASSERT_TRUE(Connected());
    // PayloadOf puts the type in the first byte and FakeCodec reads it back from there, so this
    // message takes the full path: cut from the stream, decoded, queued and dispatched in a step.
    ASSERT_TRUE(server.Send(0, Frame(PayloadOf(EventTypesEnum::DropOutViewResponse, 4))));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("RESPONSE MESSAGE TYPE NOT REGISTERED! "); }));
    // The wait above ends at the first matching line; the count then shows that one message did
    // not log twice.
    EXPECT_EQ(log.Count("RESPONSE MESSAGE TYPE NOT REGISTERED! DropOutViewResponse"), 1u);
    EXPECT_TRUE(handler->received.empty());
}

TEST_F(DispatchGateTest, WithoutAWorldHandlerMessagesAreDropped) {
    // Takes the whole game object away, and with it the component that Instance pointed to. The
    // step lets the destruction take effect before the message is handed in.
    engine::Object::Destroy(&handler->gameObject());
    stepper.Step();
    EXPECT_NO_THROW(Client::OnMessageReceived(
        std::make_shared<RawMessage>(EventTypesEnum::ValidationResponse)));
    // From here on only the log is read, since the handler went with its object. The dropped
    // message must still leave a warning that names its type.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ValidationResponse"));
}

}  // namespace
}  // namespace net::test
