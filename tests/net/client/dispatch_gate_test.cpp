/*
 * Feeds message types to the client's receive entry point and checks which ones reach the player
 * handler. An accepted type arrives there without a log line; another one is dropped with a single
 * line naming it. One test sends a refused type through a real connection, and the last removes
 * the handler before delivering a message.
 */
#include "tests/net/client/client_fixture.h"

#include <set>
#include <string>

namespace net_test {
namespace {

using ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName;

// The response and broadcast types the client accepts.
const std::set<int> kPassed = {3,  4,  6,  7,  9,  11, 13, 15, 17, 19,  20,  21,  22, 24, 26,
                               28, 29, 31, 34, 35, 36, 37, 38, 39, 40,  45,  46,  50, 52, 53,
                               54, 55, 57, 58, 60, 61, 62, 63, 64, 66,  70,  78,  79, 80, 81,
                               82, 84, 85, 86, 87, 91, 92, 96, 97, 100, 104, 105, 106};

class DispatchGateTest : public ClientFixture {};

TEST_F(DispatchGateTest, PassesTheAcceptedTypesAndLogsTheOthers) {
    // A set swallows duplicates, so this count catches a number listed twice or left out.
    ASSERT_EQ(kPassed.size(), 58u);
    for (int key = 1; key <= 109; ++key) {
        const auto type = static_cast<EventTypesEnum>(key);
        // Both records are emptied on each round, so every type is judged on its own output.
        handler->received.clear();
        log.Clear();
        Client::OnMessageReceived(std::make_shared<RawMessage>(type));
        const std::string name(EventTypesEnumName(type));
        if (kPassed.count(key)) {
            EXPECT_EQ(handler->types(), std::vector<EventTypesEnum>{type}) << name;
            EXPECT_TRUE(log.lines().empty()) << name;
        } else {
            EXPECT_TRUE(handler->received.empty()) << name;
            // This one has to stop the test on failure, because the first line is read next.
            ASSERT_EQ(log.lines().size(), 1u) << name;
            EXPECT_EQ(log.lines()[0].text, "RESPONSE MESSAGE TYPE NOT REGISTERED! " + name);
        }
    }
}

TEST_F(DispatchGateTest, AReceivedUnregisteredTypeLogsOneLine) {
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(server.Send(0, Frame(PayloadOf(EventTypesEnum::DropOutViewResponse, 4))));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("RESPONSE MESSAGE TYPE NOT REGISTERED! "); }));
    EXPECT_EQ(log.Count("RESPONSE MESSAGE TYPE NOT REGISTERED! DropOutViewResponse"), 1u);
    EXPECT_TRUE(handler->received.empty());
}

TEST_F(DispatchGateTest, WithoutAWorldHandlerMessagesAreDropped) {
    // The fixture's handler pointer must not be used after this; the checks below read the log
    // instead.
    engine::Object::Destroy(&handler->gameObject());
    stepper.Step();
    EXPECT_NO_THROW(Client::OnMessageReceived(
        std::make_shared<RawMessage>(EventTypesEnum::ValidationResponse)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ValidationResponse"));
}

}  // namespace
}  // namespace net_test
