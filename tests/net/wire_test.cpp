#include <string>

#include "net/union_message_codec.h"
#include "protocol/messages/messages.h"
#include "tests/net/client_fixture.h"

namespace net::test {
namespace {

namespace Requests = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;

// Ends before the error's own text, so one constant serves for each way in which a payload can
// fail.
constexpr const char* kDecodeFailure =
    "ProcessReceivedData() - Failed to read message bytes! Cannot deserialize the message. Error: ";

// The client with the game's own encoding, against the stand-in server.
class WireTest : public ClientFixture {
protected:
    // The codec member is built together with the fixture object, so it exists before SetUp runs.
    std::shared_ptr<const MessageCodec> Codec() override { return codec; }
    void SetUp() override {
        ClientFixture::SetUp();
        // A fatal failure here makes googletest skip the test body, so the tests can rely on a
        // live connection.
        ASSERT_TRUE(Connected());
    }
    Bytes Encoded(const ZOR::Mobile::Server::Shared::Interface::IMessageData& message) {
        return Frame(codec->Serialize(message));
    }
    std::shared_ptr<UnionMessageCodec> codec = std::make_shared<UnionMessageCodec>();
};

TEST_F(WireTest, ARequestLeavesInItsFrame) {
    Requests::PlayerTradeRequest request;
    request.TargetId = 5;
    client->SendMessage(request);
    // The leading 0x09, 0x00 is the length, low byte first. It counts the nine payload bytes and
    // not its own two, so the frame has 11 bytes in all.
    EXPECT_TRUE(
        ServerReceives(0, {0x09, 0x00, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x47, 0x92, 0x05, 0x47}));
}

TEST_F(WireTest, TheLastFrameBeforeClosingIsTheDisconnectRequest) {
    Requests::PlayerTradeRequest request;
    request.TargetId = 5;
    client->SendMessage(request);
    client->Disconnect();
    // Waiting for the close first makes the received bytes final; read earlier, the last frame
    // could still be on its way.
    ASSERT_TRUE(server.WaitForPeerClosed(0));
    const Bytes received = server.Received(0);
    const Bytes last = {0x08, 0x00, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x02, 0x91, 0x02};
    // Must hold before the subtraction below, which would otherwise step in front of the first
    // byte.
    ASSERT_GE(received.size(), last.size());
    EXPECT_EQ(Bytes(received.end() - static_cast<std::ptrdiff_t>(last.size()), received.end()),
              last);
    // 11 bytes of trade request and 10 of disconnect request make 21, so nothing else was sent in
    // between.
    EXPECT_EQ(received.size(), 11u + last.size());
}

TEST_F(WireTest, ReceivedMessagesKeepTheirContents) {
    Responses::GeneralChatResponse chat;  // long enough to travel compressed
    chat.Message = std::string(120, 'w') + " hello";
    chat.ClientId = 7;
    chat.SenderName = "Tester";
    Responses::MobDamageResponse damage;
    damage.TargetId = 3;
    damage.Damage = 250;
    damage.NewHP = 1000;
    Bytes stream = Encoded(chat);
    const Bytes second = Encoded(damage);
    stream.insert(stream.end(), second.begin(), second.end());
    ASSERT_GT(stream[0] + (stream[1] << 8), 0);
    // The first cut falls after one byte and so splits the two-byte length itself.
    ASSERT_TRUE(server.Send(0, stream, {1, 40}));
    ASSERT_TRUE(StepUntil([&] { return handler->received.size() == 2; }));
    auto* gotChat = dynamic_cast<Responses::GeneralChatResponse*>(handler->received[0].get());
    auto* gotDamage = dynamic_cast<Responses::MobDamageResponse*>(handler->received[1].get());
    // The handler stores messages by their common base, and the cast gives null for another type.
    // Asserting stops the test before the pointers are used.
    ASSERT_NE(gotChat, nullptr);
    ASSERT_NE(gotDamage, nullptr);
    EXPECT_EQ(gotChat->Message, chat.Message);
    EXPECT_EQ(gotChat->SenderName, chat.SenderName);
    EXPECT_EQ(gotChat->ClientId, 7);
    EXPECT_EQ(gotDamage->Damage, 250);
    EXPECT_EQ(gotDamage->NewHP, 1000);
}

// The receive buffer's bytes move on with every read: a stream cut at every place comes out
// whole, the compressed message and the strings included, whatever the reads after it brought.
TEST_F(WireTest, MessagesCutAtEveryPlaceOfTheStreamKeepTheirContents) {
    Responses::GeneralChatResponse chat;  // long enough to travel compressed
    chat.Message = std::string(90, 'q') + " ready?";
    chat.SenderName = "A name longer than a short string";
    chat.ClientId = 9;
    Responses::GoToPositionResponse move;
    move.ClientId = 12;
    // These fractions are exact in binary, so the floats can be compared with plain equality
    // further down.
    move.TargetPosition = {101.5f, 0.0f, -44.25f};
    move.CurrentPosition = {99.0f, 0.0f, -40.0f};
    move.ActState = 3;
    Bytes stream = Encoded(move);
    // The stream is move, chat, move: the compressed message has an uncompressed neighbour on
    // either side.
    for (const Bytes& frame : {Encoded(chat), Encoded(move)})
        stream.insert(stream.end(), frame.begin(), frame.end());

    std::size_t expected = 0;
    // Starting at 1 and staying below the size leaves at least one byte on each side of the cut.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        ASSERT_TRUE(server.Send(0, stream, {cut})) << "cut at " << cut;
        // The handler is not cleared between rounds, so the target grows by three: after cut 2 it
        // is 6, and the round's messages are at 3, 4 and 5.
        expected += 3;
        ASSERT_TRUE(StepUntil([&] { return handler->received.size() >= expected; }))
            << "cut at " << cut;
        // Steps of two visit the first and third message of the round, both moves; the chat
        // between them is at expected - 2.
        for (std::size_t i = expected - 3; i < expected; i += 2) {
            auto* gotMove =
                dynamic_cast<Responses::GoToPositionResponse*>(handler->received[i].get());
            ASSERT_NE(gotMove, nullptr) << "cut at " << cut;
            EXPECT_EQ(gotMove->ClientId, 12) << "cut at " << cut;
            EXPECT_EQ(gotMove->TargetPosition.x, 101.5f) << "cut at " << cut;
            EXPECT_EQ(gotMove->CurrentPosition.z, -40.0f) << "cut at " << cut;
            EXPECT_EQ(gotMove->ActState, 3) << "cut at " << cut;
        }
        auto* gotChat =
            dynamic_cast<Responses::GeneralChatResponse*>(handler->received[expected - 2].get());
        ASSERT_NE(gotChat, nullptr) << "cut at " << cut;
        EXPECT_EQ(gotChat->Message, chat.Message) << "cut at " << cut;
        EXPECT_EQ(gotChat->SenderName, chat.SenderName) << "cut at " << cut;
        EXPECT_EQ(gotChat->ClientId, 9) << "cut at " << cut;
    }
    EXPECT_EQ(log.Count(kDecodeFailure), 0u);
}

TEST_F(WireTest, PayloadsThatGiveNothingOrFailAreSkipped) {
    Responses::ActionResponse after;
    after.ClientId = 9;
    // Each payload is followed by a good message in the same stream, which arrives only if the
    // client skips exactly the bad frame and reads on.
    struct Case {
        const char* name;
        Bytes payload;
        bool logsFailure;
    } cases[] = {
        {"nil", {0xC0}, false},
        {"key without a message", {0x92, 0xCC, 0xC8, 0x91, 0x02}, false},
        {"empty payload", {}, true},
        {"wrong union length", {0x93, 0xD2, 0x00, 0x00, 0x00, 0x02, 0x91, 0x02, 0xC0}, true},
        {"truncated body", {0x92, 0xD2, 0x00, 0x00, 0x00, 0x0B, 0x94}, true},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that one received message can only be this round's good one.
        handler->received.clear();
        log.Clear();
        Bytes stream = Frame(c.payload);
        const Bytes good = Encoded(after);
        stream.insert(stream.end(), good.begin(), good.end());
        ASSERT_TRUE(server.Send(0, stream)) << c.name;
        ASSERT_TRUE(StepUntil([&] { return handler->received.size() == 1; })) << c.name;
        EXPECT_EQ(handler->types(), std::vector<EventTypesEnum>{EventTypesEnum::ActionResponse})
            << c.name;
        // The good message lies behind the payload in the stream, so once it has arrived the
        // payload has been dealt with and its log line, if any, is there.
        EXPECT_EQ(log.Count(kDecodeFailure), c.logsFailure ? 1u : 0u) << c.name;
        // A payload that gives no message without failing must leave no line at all, not just no
        // decode failure.
        if (!c.logsFailure) {
            EXPECT_TRUE(log.lines().empty()) << c.name;
        }
    }
}

TEST_F(WireTest, ThePasswordNeverReachesTheLog) {
    const std::string password = "s3cret-Pa55";
    Requests::ValidationRequest request;
    request.UserId = "user";
    request.CharId = "char";
    request.Password = password;
    client->SendMessage(request);
    ASSERT_TRUE(StepUntil([&] { return !server.Received(0).empty(); }));
    const Bytes received = server.Received(0);
    const std::string wire(received.begin(), received.end());
    EXPECT_NE(wire.find(password), std::string::npos) << "the server needs it as sent";
    // A damaged echo of it comes back: the failure is logged, its bytes are not.
    Bytes echo(received.begin() + 2, received.end());
    // echo begins behind the two length bytes, because Frame adds its own. Overwriting the first
    // byte spoils the start of the message, while the password bytes stay in the payload that
    // fails.
    echo[0] = 0x95;
    ASSERT_TRUE(server.Send(0, Frame(echo)));
    ASSERT_TRUE(StepUntil([&] { return log.Contains(kDecodeFailure); }));
    // Disconnecting first brings any lines logged while closing into the search as well.
    client->Disconnect();
    for (auto& line : log.lines())
        EXPECT_EQ(line.text.find(password), std::string::npos) << line.text;
}

}  // namespace
}  // namespace net::test
