#pragma once

#include <string>

namespace net {
class TcpConnection;
}  // namespace net

namespace ZOR::Mobile::Server::Shared::Extensions {

// Helpers on the game connection's socket client.
class TcpClientMethods {
public:
    // The remote end's address of a connected client as text; empty while not connected.
    static std::string GetIP(const net::TcpConnection& client);
};

}  // namespace ZOR::Mobile::Server::Shared::Extensions
