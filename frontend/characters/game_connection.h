#pragma once

#include "protocol/messages/i_message_data.h"

namespace frontend {

// The one game connection as the character screen uses it.
class IGameConnection {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    virtual ~IGameConnection() = default;
    virtual bool IsOpen() const = 0;
    virtual void SendMessage(const IMessageData& message) = 0;
};

// The scene's Client.
class ClientConnection final : public IGameConnection {
public:
    bool IsOpen() const override;
    void SendMessage(const IMessageData& message) override;
};

}  // namespace frontend
