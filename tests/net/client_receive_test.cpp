/*
 * Feeds a connected client bytes from a test server and checks what reaches the handler, what is
 * logged and how the connection ends. Frames are built with PayloadOf and Frame, joined by Stream
 * and sent on connection 0; FakeCodec decodes them by their first payload byte. Main-thread work
 * is queued and runs in physics steps, so tests step until a result shows. The replacement test
 * turns this round and holds the steps back to choose when a queued loss runs.
 */
#include "tests/net/client_fixture.h"

#include "net/repeated_line_log.h"

#include <chrono>
#include <thread>

namespace net::test {
namespace {

constexpr const char* kDecodeFailure =
    "ProcessReceivedData() - Failed to read message bytes! Cannot deserialize the message. Error: ";

Bytes Stream(std::initializer_list<Bytes> frames) {
    Bytes out;
    for (auto& f : frames)
        out.insert(out.end(), f.begin(), f.end());
    return out;
}

class ClientReceiveTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so each test here can
        // take connection 0 for granted.
        ASSERT_TRUE(Connected());
    }
    bool HandlerGets(std::size_t count) {
        return StepUntil([&] { return handler->received.size() >= count; });
    }
};

TEST_F(ClientReceiveTest, FramesSplitAcrossWritesArriveInOrder) {
    const std::vector<EventTypesEnum> types = {
        EventTypesEnum::ValidationResponse, EventTypesEnum::GoToPositionResponse,
        EventTypesEnum::DropMobResponse, EventTypesEnum::ActionResponse};
    // The frames take 3, 702, 2048 and 7 bytes, so they start at offsets 0, 3, 705 and 2753 of
    // 2760. Cut 1 splits the first length field, cut 3 falls on a boundary, and cut 2755 parts the
    // last length field from its payload.
    const Bytes stream = Stream({Frame(PayloadOf(types[0], 1)), Frame(PayloadOf(types[1], 700)),
                                 Frame(PayloadOf(types[2], 2046)), Frame(PayloadOf(types[3], 5))});
    // Cuts inside a length field, inside payloads and on frame boundaries.
    ASSERT_TRUE(server.Send(0, stream, {1, 2, 3, 100, 703, 704, 1500, 2751, 2755}));
    ASSERT_TRUE(HandlerGets(types.size()));
    EXPECT_EQ(handler->types(), types);
    auto* last = dynamic_cast<RawMessage*>(handler->received[2].get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->payload, PayloadOf(types[2], 2046));
    EXPECT_EQ(client->Status, StatusEnum::Connected);
}

TEST_F(ClientReceiveTest, ADamagedFrameIsDroppedAndTheNextKept) {
    Bytes damaged = PayloadOf(EventTypesEnum::MobDamageResponse, 12);
    // Only the first payload byte changes. The length field still tells where the next frame
    // starts, so decoding fails without losing the place in the stream.
    damaged[0] = FakeCodec::kDamaged;
    const Bytes stream =
        Stream({Frame(PayloadOf(EventTypesEnum::MobAttackResponse, 6)), Frame(damaged),
                Frame(PayloadOf(EventTypesEnum::MobAvoidResponse, 6))});
    ASSERT_TRUE(server.Send(0, stream));
    ASSERT_TRUE(HandlerGets(2));
    EXPECT_EQ(handler->types(), (std::vector<EventTypesEnum>{EventTypesEnum::MobAttackResponse,
                                                             EventTypesEnum::MobAvoidResponse}));
    EXPECT_EQ(log.Count(kDecodeFailure), 1u);
}

TEST_F(ClientReceiveTest, RepeatedDecodeFailuresAreSummarisedWithTheirCount) {
    Bytes damaged = PayloadOf(EventTypesEnum::MobDamageResponse, 1);
    damaged[0] = FakeCodec::kDamaged;
    Bytes stream;
    for (int i = 0; i < 3000; ++i)
        stream = Stream({stream, Frame(damaged)});
    // The empty frame fails with another text, which brings out the 999 repeats not yet told: 1 +
    // 1000 + 1000 + 999 = 3000. The good frame comes last because failures hand nothing to the
    // handler, so its arrival marks the end of the stream.
    stream = Stream({stream, Frame({}), Frame(PayloadOf(EventTypesEnum::MobAvoidResponse, 4))});
    ASSERT_TRUE(server.Send(0, stream));
    ASSERT_TRUE(HandlerGets(1));
    // The first line, a count at every thousand repeats, the rest when another failure came.
    std::vector<std::string> failures;
    for (const auto& line : log.lines()) {
        if (line.text.starts_with(kDecodeFailure))
            failures.push_back(line.text.substr(std::string(kDecodeFailure).size()));
    }
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "damaged payload",
                            "damaged payload (repeated 1000 more times)",
                            "damaged payload (repeated 1000 more times)",
                            "damaged payload (repeated 999 more times)",
                            "empty payload",
                        }));
}

TEST(RepeatedLineLogTest, TheLastRepeatsAreToldAtTheEnd) {
    engine::testing::LogCapture log;
    {
        // The inner scope destroys this object before the log is read, because the count of the
        // two pending repeats is written at its end.
        net::RepeatedLineLog lines;
        lines.Error("a");
        lines.Error("a");
        lines.Error("a");
    }
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1].text, "a (repeated 2 more times)");
}

TEST_F(ClientReceiveTest, NilIsDroppedSilentlyAndAnEmptyPayloadIsAFailure) {
    // 0xC0 makes FakeCodec return a null message without throwing, while an empty payload throws,
    // so three frames give one message and one failure line.
    const Bytes stream =
        Stream({Frame({0xC0}), Frame({}), Frame(PayloadOf(EventTypesEnum::DropItemResponse, 3))});
    ASSERT_TRUE(server.Send(0, stream));
    ASSERT_TRUE(HandlerGets(1));
    EXPECT_EQ(handler->types(), std::vector<EventTypesEnum>{EventTypesEnum::DropItemResponse});
    EXPECT_EQ(log.Count(kDecodeFailure), 1u);
}

TEST_F(ClientReceiveTest, AFrameLongerThanTheBufferEndsTheConnection) {
    // This whole frame travels ahead of the bad length and must still be delivered, although the
    // connection ends right after it.
    Bytes stream = Frame(PayloadOf(EventTypesEnum::DropItemResponse, 3));
    stream.push_back(0xFF);  // announces 2047 payload bytes: more than the buffer can ever hold
    stream.push_back(0x07);
    ASSERT_TRUE(server.Send(0, stream));
    ASSERT_TRUE(StepUntil([&] { return client->Status == StatusEnum::Disconnected; }));
    EXPECT_EQ(handler->types(), std::vector<EventTypesEnum>{EventTypesEnum::DropItemResponse});
    EXPECT_EQ(modal->disconnectionModals, 1);
    EXPECT_TRUE(server.WaitForPeerClosed(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ProcessReceivedData() - Protocol error"));
}

TEST_F(ClientReceiveTest, AStreamFarLongerThanTheSocketBuffersKeepsFlowing) {
    // Hundreds of times the 2048-byte socket buffers; a stalled window would take minutes.
    Bytes stream;
    const std::size_t frames = 4000;
    for (std::size_t i = 0; i < frames; ++i) {
        const Bytes frame = Frame(PayloadOf(EventTypesEnum::GoToPositionResponse, 100 + i % 50));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // The send has its own thread because this one must keep stepping the client while the bytes
    // flow.
    std::thread sender([&] { server.Send(0, stream); });
    const bool all = HandlerGets(frames);
    // Joined before the assertion: a failing ASSERT_TRUE returns at once, and destroying a
    // joinable std::thread terminates the process.
    sender.join();
    ASSERT_TRUE(all) << handler->received.size() << " of " << frames;
    EXPECT_EQ(handler->received.size(), frames);
}

struct LossCase {
    const char* name;
    bool reset;
    const char* line;
};

class ClientConnectionLossTest : public ClientReceiveTest,
                                 public ::testing::WithParamInterface<LossCase> {};

TEST_P(ClientConnectionLossTest, EndsTheReadLoopAndShowsTheDialogOnce) {
    const LossCase& c = GetParam();
    // A message that arrives first shows that the read loop is running. Clearing the log
    // afterwards leaves just the lines of the loss to be counted.
    ASSERT_TRUE(server.Send(0, Frame(PayloadOf(EventTypesEnum::DisconnectResponse, 3))));
    ASSERT_TRUE(HandlerGets(1));
    log.Clear();
    if (c.reset) {
        server.Reset(0);
    } else {
        server.Close(0);
    }
    ASSERT_TRUE(StepUntil([&] { return client->Status == StatusEnum::Disconnected; }));
    EXPECT_FALSE(client->socketReady);
    stepper.StepFrames(10);
    EXPECT_EQ(modal->disconnectionModals, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(c.line), std::string::npos) << log.lines()[0].text;
    // Leaving afterwards neither logs nor shows anything more.
    client->Disconnect();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(modal->disconnectionModals, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loss, ClientConnectionLossTest,
    ::testing::Values(LossCase{"ServerCloses", false, "The server closed the connection."},
                      LossCase{"ReadFails", true,
                               "There is a problem while receiving a message. Error: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientReceiveTest, TheLossOfAReplacedConnectionIsIgnored) {
    server.Close(0);
    // The loss is seen on the socket worker; its main-thread part waits for a physics step.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits without stepping, since a step would run the queued loss while connection 0 is still
    // the current one, and the client would disconnect.
    while (!log.Contains("The server closed the connection.") &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_TRUE(log.Contains("The server closed the connection."));
    ASSERT_TRUE(Connected(2));  // frames without physics steps: the queue has not run yet
    // The old connection's queued loss runs now, with the new connection in place. It must leave
    // Status and socketReady alone and show no dialog.
    stepper.StepFrames(4);
    EXPECT_EQ(client->Status, StatusEnum::Connected);
    EXPECT_TRUE(client->socketReady);
    EXPECT_EQ(modal->disconnectionModals, 0);
    const Bytes fresh = PayloadOf(EventTypesEnum::GeneralChatRequest, 5);
    client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest, fresh));
    EXPECT_TRUE(ServerReceives(1, Frame(fresh)));
}

TEST_F(ClientReceiveTest, ANewConnectionStartsFromItsOwnFirstByte) {
    // Half a frame is held when the connection is replaced.
    ASSERT_TRUE(server.Send(
        0, Bytes{0x10, 0x00, static_cast<std::uint8_t>(EventTypesEnum::ActionResponse)}));
    // Gives the three bytes time to be read and held. They announce 16 payload bytes and bring
    // one; if they outlived the reconnect, the next 6-byte frame would be taken as more of that
    // payload and no message would come.
    stepper.StepFrames(4);
    ASSERT_TRUE(Connected(2));
    ASSERT_TRUE(server.Send(1, Frame(PayloadOf(EventTypesEnum::GoToPositionResponse, 4))));
    ASSERT_TRUE(HandlerGets(1));
    EXPECT_EQ(handler->types(), std::vector<EventTypesEnum>{EventTypesEnum::GoToPositionResponse});
}

}  // namespace
}  // namespace net::test
