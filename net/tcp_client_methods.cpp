/*
 * Answers the address the connection stored when its connect attempt completed, without asking the
 * socket.
 */
#include "net/tcp_client_methods.h"

#include "net/tcp_connection.h"

namespace ZOR::Mobile::Server::Shared::Extensions {

std::string TcpClientMethods::GetIP(const net::TcpConnection& client) {
    return client.remoteAddress();
}

}  // namespace ZOR::Mobile::Server::Shared::Extensions
