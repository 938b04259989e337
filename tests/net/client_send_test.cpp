/*
 * Checks the exact bytes a server receives from the client, and when they leave. SendMessage only
 * queues a frame; WorldPump flushes the queue at the end of each physics step, and Disconnect
 * flushes it without a step. RawMessage serializes to its own payload, so the expected bytes are
 * Frame of that payload.
 */
#include "tests/net/client_fixture.h"

#include "protocol/messages/requests/world_requests.h"

namespace net::test {
namespace {

using ZOR::Mobile::Server::Shared::Models::Requests::DisconnectRequest;

// Length 8, low byte first, then the eight bytes FakeCodec writes for a message that is not a
// RawMessage: here the key 2 stands as four bytes after 0xD2 and again as the last byte.
const Bytes kDisconnectFrame = {0x08, 0x00, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x02, 0x91, 0x02};

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class ClientSendTest : public ClientFixture {};

TEST_F(ClientSendTest, NothingLeavesBeforeTheEndOfTheStep) {
    ASSERT_TRUE(Connected());
    const Bytes first = PayloadOf(EventTypesEnum::PlayerTradeRequest, 9);
    const Bytes second = PayloadOf(EventTypesEnum::GeneralChatRequest, 30);
    client->SendMessage(RawMessage(EventTypesEnum::PlayerTradeRequest, first));
    client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest, second));
    // Without a physics step the frames wait in the send buffer.
    pump->client = nullptr;
    // With no client set, the pump still runs the queued actions in each step but skips
    // SendRemainingData, so nothing may reach the server.
    stepper.StepFrames(4);
    EXPECT_TRUE(server.Received(0).empty());
    pump->client = client;
    EXPECT_TRUE(ServerReceives(0, Concat({Frame(first), Frame(second)})));
}

TEST_F(ClientSendTest, FramesOfEveryLengthArriveWhole) {
    ASSERT_TRUE(Connected());
    Bytes expected;
    // With two length bytes added, 1022 and 1023 give frames of 1024 and 1025 bytes, and 2046 and
    // 2047 give 2048 and 2049. 65535 is the largest length two bytes can hold.
    for (std::size_t length :
         {std::size_t{1}, std::size_t{1022}, std::size_t{1023}, std::size_t{2046},
          std::size_t{2047}, std::size_t{3000}, std::size_t{65535}}) {
        Bytes payload = PayloadOf(EventTypesEnum::GeneralChatRequest, length);
        client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest, payload));
        Bytes frame = Frame(payload);
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    EXPECT_TRUE(ServerReceives(0, expected));
}

TEST_F(ClientSendTest, PayloadTooLongForItsLengthIsRefused) {
    ASSERT_TRUE(Connected());
    // 65536 would wrap to 0 in a two-byte length field. The server must see only the next frame,
    // with no stray bytes of this one before it.
    client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest, Bytes(65536, 0x11)));
    const Bytes after = PayloadOf(EventTypesEnum::PlayerTradeRequest, 3);
    client->SendMessage(RawMessage(EventTypesEnum::PlayerTradeRequest, after));
    EXPECT_TRUE(ServerReceives(0, Frame(after)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GeneralChatRequest"));
}

TEST_F(ClientSendTest, DisconnectRequestIsTheLastFrameOnTheWire) {
    ASSERT_TRUE(Connected());
    const Bytes pending = PayloadOf(EventTypesEnum::PlayerTradeRequest, 9);
    client->SendMessage(RawMessage(EventTypesEnum::PlayerTradeRequest, pending));
    client->Disconnect();
    EXPECT_EQ(client->Status, StatusEnum::Disconnected);
    EXPECT_FALSE(client->socketReady);
    // Once the client's side has closed, no more bytes can come, so the whole of what was received
    // can be compared.
    ASSERT_TRUE(server.WaitForPeerClosed(0));
    EXPECT_EQ(server.Received(0), Concat({Frame(pending), kDisconnectFrame}));
}

TEST_F(ClientSendTest, NothingIsSentWhileDisconnected) {
    client->SendMessage(RawMessage(EventTypesEnum::PlayerTradeRequest,
                                   PayloadOf(EventTypesEnum::PlayerTradeRequest, 9)));
    // Clears whatever the refused send logged, so the check below covers Disconnect alone.
    log.Clear();
    client->Disconnect();  // never connected: no bytes, no log
    EXPECT_FALSE(client->socketReady);
    EXPECT_TRUE(log.lines().empty());

    ASSERT_TRUE(Connected());
    const Bytes later = PayloadOf(EventTypesEnum::GeneralChatRequest, 4);
    client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest, later));
    // Just this frame arrives: the message sent before connecting was not kept for later.
    EXPECT_TRUE(ServerReceives(0, Frame(later)));
}

TEST_F(ClientSendTest, ReconnectingClosesTheOldConnectionFirst) {
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(Connected(2));
    ASSERT_TRUE(server.WaitForPeerClosed(0));
    EXPECT_EQ(server.Received(0), kDisconnectFrame);
    const Bytes fresh = PayloadOf(EventTypesEnum::GeneralChatRequest, 5);
    client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest, fresh));
    EXPECT_TRUE(ServerReceives(1, Frame(fresh)));
}

TEST_F(ClientSendTest, SendsAreRefusedOnceTheServerHasGone) {
    ASSERT_TRUE(Connected());
    server.Close(0);
    ASSERT_TRUE(StepUntil([&] { return client->Status == StatusEnum::Disconnected; }));
    client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest,
                                   PayloadOf(EventTypesEnum::GeneralChatRequest, 4)));
    stepper.StepFrames(4);
    ASSERT_TRUE(server.WaitForPeerClosed(0));
    // Empty also means that no disconnect request was written to the lost connection.
    EXPECT_TRUE(server.Received(0).empty());
}

}  // namespace
}  // namespace net::test
