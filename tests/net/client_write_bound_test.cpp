/*
 * Runs the client and TcpConnection against a server that never reads, so that writes pile up. The
 * tests cover both ways out: passing the limit loses the connection with one log line and one
 * dialog, while closing gives up the stuck writes quietly. Bursts are queued by SendBurst and
 * reach the connection when a step flushes them.
 */
#include <chrono>
#include <thread>

#include "net/network_worker.h"
#include "net/tcp_connection.h"
#include "tests/net/client_fixture.h"
#include "tests/standins/never_reading_server.h"

namespace net::test {
namespace {

// Against a server that never reads, the client's unsent bytes grow with every step.
class ClientWriteBoundTest : public ClientFixture {
protected:
    static constexpr std::size_t kBound = 256 * 1024;

    void SetUp() override {
        ClientFixture::SetUp();
        client->SetMaxUnsentBytes(kBound);
    }

    // One physics step's worth of large frames.
    void SendBurst() {
        // Each frame is 2002 bytes, so a burst is 64064. Five bursts (320320) pass kBound (262144)
        // even before the sockets' own buffers are counted out, and a few more make up for what
        // those take.
        for (int i = 0; i < 32; ++i) {
            client->SendMessage(RawMessage(EventTypesEnum::GeneralChatRequest,
                                           PayloadOf(EventTypesEnum::GeneralChatRequest, 2000)));
        }
    }

    standins::NeverReadingServer silent;
};

TEST_F(ClientWriteBoundTest, TooManyUnsentBytesLoseTheConnectionOnce) {
    ASSERT_EQ(Connect(silent.port()), true);
    log.Clear();
    ASSERT_TRUE(StepUntil([&] {
        // The condition is also what sends: each call queues another burst until the loss is seen.
        if (client->Status != StatusEnum::Disconnected)
            SendBurst();
        return client->Status == StatusEnum::Disconnected;
    }));
    EXPECT_FALSE(client->socketReady);
    stepper.StepFrames(10);
    EXPECT_EQ(modal->disconnectionModals, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("does not read what is sent"), std::string::npos)
        << log.lines()[0].text;
    // Later sends are dropped, and leaving adds nothing.
    SendBurst();
    client->Disconnect();
    stepper.StepFrames(2);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(modal->disconnectionModals, 1);
}

TEST_F(ClientWriteBoundTest, DisconnectWaitsOnlyABoundedTimeForAStuckWrite) {
    client->SetMaxUnsentBytes(TcpConnection::DefaultMaxUnsentBytes);
    ASSERT_EQ(Connect(silent.port()), true);
    // Eight bursts are 512512 bytes, above kBound but far below the 4 MiB default set here, so the
    // connection is still up when Disconnect is called.
    for (int step = 0; step < 8; ++step) {
        SendBurst();
        stepper.Step();
    }
    // The stuck writes cannot complete; Disconnect gives up on them and closes.
    client->Disconnect();
    EXPECT_EQ(client->Status, StatusEnum::Disconnected);
    EXPECT_FALSE(client->socketReady);
    EXPECT_EQ(modal->disconnectionModals, 0);
}

TEST(TcpConnectionTest, ClosingFreesTheQueuedWrites) {
    EXPECT_EQ(TcpConnection::DefaultMaxUnsentBytes, 4u * 1024 * 1024);
    standins::NeverReadingServer silent;
    // Declared before the connection, so it is destroyed after it; the connection is built on this
    // worker's context.
    NetworkWorker worker;
    auto connection = std::make_shared<TcpConnection>(worker.context(), 64u * 1024 * 1024);
    connection->BeginConnect("127.0.0.1", silent.port(), 2048, 2048);
    const auto until = [](auto condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        return condition();
    };
    ASSERT_TRUE(until([&] { return connection->connectCompleted(); }));
    ASSERT_FALSE(connection->connectError());
    connection->StartReading({});
    // 8 MiB in all, well under this connection's 64 MiB limit, so the writes queue up without
    // ending it.
    for (int i = 0; i < 1024; ++i)
        connection->Write(std::vector<std::uint8_t>(8 * 1024, 0x11));
    ASSERT_TRUE(until([&] { return connection->unsentBytes() > 4u * 1024 * 1024; }));

    connection->Close();
    EXPECT_TRUE(until([&] { return connection->isClosed() && connection->unsentBytes() == 0; }));
}

}  // namespace
}  // namespace net::test
