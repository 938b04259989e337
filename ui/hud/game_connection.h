#pragma once

#include <memory>

#include "protocol/messages/i_message_data.h"

namespace ui {

// The game connection as the screens use it: whether it is open, its requests and the
// leaving of the game.
class IGameConnection {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;

    virtual ~IGameConnection() = default;
    // A connection is up and its socket ready.
    virtual bool IsOpen() const = 0;
    virtual void SendMessage(const IMessageData& message) = 0;
    // Writes the disconnect request as the last frame and closes the connection.
    virtual void Disconnect() = 0;

    // The scene's connection (net::Client::Instance); does nothing while there is none.
    static std::shared_ptr<IGameConnection> Client();
};

}  // namespace ui
