#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "net/network_worker.h"
#include "net/tcp_client_methods.h"
#include "net/tcp_connection.h"
#include "tests/standins/game_server_standin.h"

namespace net {
namespace {

using ZOR::Mobile::Server::Shared::Extensions::TcpClientMethods;

// Polls a real socket's outcome, bounded by wall-clock time.
bool Completes(const TcpConnection& connection) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!connection.connectCompleted() && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    // Asked once more after the loop, so a connection that completes right at the deadline still
    // counts.
    return connection.connectCompleted();
}

TEST(TcpClientMethodsTest, GivesTheRemoteAddressOnceConnected) {
    standins::GameServerStandin server;
    NetworkWorker worker;
    auto connection = std::make_shared<TcpConnection>(worker.context());
    EXPECT_EQ(TcpClientMethods::GetIP(*connection), "");
    connection->BeginConnect("127.0.0.1", server.port(), 2048, 2048);
    // Completion alone does not mean success, so the error is checked separately before the
    // address is read.
    ASSERT_TRUE(Completes(*connection));
    ASSERT_FALSE(connection->connectError()) << connection->connectError().message();
    EXPECT_EQ(TcpClientMethods::GetIP(*connection), "127.0.0.1");
    connection->Close();
}

}  // namespace
}  // namespace net
