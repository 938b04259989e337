/*
 * Drives the client's connect path against local sockets: success, silence, refusal and a second
 * client in the scene. Results come back through a callback while the tests run frames, so nothing
 * is decided until frames are stepped. The server choice is tested apart from that, with a
 * connector that records calls instead of opening sockets.
 */
#include "tests/net/client_fixture.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/core/time.h"

namespace net::test {
namespace {

class ClientConnectTest : public ClientFixture {};

TEST_F(ClientConnectTest, ConnectsConfiguresAndReads) {
    ASSERT_EQ(Connect(), true);
    EXPECT_EQ(client->Status, StatusEnum::Connected);
    EXPECT_TRUE(client->socketReady);
    EXPECT_TRUE(log.Contains("CONNECTED TO SERVER!"));
    ASSERT_TRUE(server.WaitForConnections(1));
    ASSERT_TRUE(server.Send(0, Frame(PayloadOf(EventTypesEnum::ValidationResponse, 8))));
    EXPECT_TRUE(StepUntil([&] { return handler->received.size() == 1; }));
}

TEST_F(ClientConnectTest, TimesOutByTheFrameClockWhenNobodyAnswers) {
    standins::NeverAcceptingListener silent;
    std::optional<bool> result;
    const double start = engine::Time::timeAsDouble();
    // The fixture's Connect helper is no use here: its frames take no game time, so the
    // five-second limit would never be reached.
    client->ConnectToServer("127.0.0.1", silent.port(), [&](bool ok) { result = ok; });
    while (!result && engine::Time::timeAsDouble() - start < 4.9)
        stepper.Step(0.1);
    EXPECT_FALSE(result.has_value()) << "gave up before five seconds of frame time";
    // Ten more steps add one second at most, enough to cross the limit from about 4.9 seconds.
    for (int i = 0; i < 10 && !result; ++i)
        stepper.Step(0.1);
    // An empty optional does not equal false, so this also proves that the callback ran.
    ASSERT_EQ(result, false);
    // The small tolerance absorbs rounding from adding up steps of 0.1.
    EXPECT_GE(engine::Time::timeAsDouble() - start, 5.0 - 1e-6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Connection timeout."));
    EXPECT_EQ(client->Status, StatusEnum::Disconnected);
    EXPECT_FALSE(client->socketReady);
    // The attempt is closed: a later connect works as usual.
    EXPECT_EQ(Connect(), true);
}

TEST_F(ClientConnectTest, RefusedConnectReportsTheSocketError) {
    // Bound but not listening: connects are refused, and the port stays ours meanwhile.
    asio::io_context context;
    asio::ip::tcp::socket bound(context);
    bound.open(asio::ip::tcp::v4());
    // Port 0 lets the system pick a free port, which is read back below.
    bound.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
    EXPECT_EQ(Connect(bound.local_endpoint().port()), false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Socket error "));
    EXPECT_EQ(client->Status, StatusEnum::Disconnected);
    EXPECT_FALSE(client->socketReady);
}

TEST_F(ClientConnectTest, TheFirstClientStaysTheInstance) {
    EXPECT_EQ(Client::Instance.get(), client);
    // A Ref can be tested after its component is destroyed; a raw pointer would be left dangling.
    engine::Ref<Client> second(engine::GameObject::Create("Second")->AddComponent<Client>());
    stepper.Step();
    EXPECT_EQ(Client::Instance.get(), client);
    EXPECT_FALSE(second) << "a later copy destroys itself";
}

struct SelectionCase {
    const char* name;
    bool developmentMode;
    ServerList selected;
    std::vector<RecordingServerConnector::Call> expected;
};

// When several entries match, the last one wins, so Havoc leads to port 4003. Developer mode swaps
// in the separate developer address, but still needs a match: Fury connects nowhere in either
// mode. The return value tells whether an attempt was made.
TEST(ServerSelectionTest, ConnectsToOneServerAtMost) {
    const std::vector<ClientServerAddress> servers = {
        {ServerList::Strife, "127.0.0.1", 4001},
        {ServerList::Havoc, "127.0.0.2", 4002},
        {ServerList::Havoc, "127.0.0.3", 4003},
    };
    const SelectionCase cases[] = {
        {"single match", false, ServerList::Strife, {{"127.0.0.1", 4001}}},
        {"last of several matches", false, ServerList::Havoc, {{"127.0.0.3", 4003}}},
        {"no match", false, ServerList::Fury, {}},
        {"developer mode", true, ServerList::Strife, {{"127.0.0.9", 55334}}},
        {"developer mode, several matches", true, ServerList::Havoc, {{"127.0.0.9", 55334}}},
        {"developer mode, no match", true, ServerList::Fury, {}},
    };
    for (const SelectionCase& c : cases) {
        RecordingServerConnector connector;
        const bool attempted = ConnectToSelectedServer(
            connector, servers, c.selected, c.developmentMode, "127.0.0.9", 55334, [](bool) {});
        EXPECT_EQ(attempted, !c.expected.empty()) << c.name;
        // Sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(connector.calls.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(connector.calls[i].host, c.expected[i].host) << c.name;
            EXPECT_EQ(connector.calls[i].port, c.expected[i].port) << c.name;
        }
    }
}

}  // namespace
}  // namespace net::test
