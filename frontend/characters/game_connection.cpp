/*
 * Forwards to the current net::Client, looked up on each call; without one the connection counts
 * as closed and messages are dropped.
 */
#include "frontend/characters/game_connection.h"

#include "net/client.h"

namespace frontend {

bool ClientConnection::IsOpen() const {
    auto* client = net::Client::Instance.get();
    return client && client->socketReady;
}

void ClientConnection::SendMessage(const IMessageData& message) {
    if (auto* client = net::Client::Instance.get())
        client->SendMessage(message);
}

}  // namespace frontend
