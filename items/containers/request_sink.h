#pragma once

#include "net/component_slot.h"
#include "protocol/messages/i_message_data.h"

namespace items {

// Where the item requests go: the game connection, or a stand-in that records them.
class IRequestSink {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;

    virtual ~IRequestSink() = default;
    virtual void SendMessage(const IMessageData& message) = 0;

    static inline net::ComponentSlot<IRequestSink> Instance;
};

// Through the sink when one is set, else through the game connection; dropped without either.
void SendRequest(const IRequestSink::IMessageData& message);

}  // namespace items
