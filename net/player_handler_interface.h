#pragma once

#include <memory>

#include "net/component_slot.h"
#include "protocol/messages/i_message_data.h"

namespace net {

// The world's message handler, as the dispatch gate sees it. The world's handler component
// implements it and publishes itself in Instance when it wakes.
class IPlayerHandler {
public:
    virtual ~IPlayerHandler() = default;

    // Main thread. Routes one received message to its handler; the message may be kept by
    // handlers that run as tasks.
    virtual bool ProcessMessage(
        const std::shared_ptr<ZOR::Mobile::Server::Shared::Interface::IMessageData>& message) = 0;

    static inline ComponentSlot<IPlayerHandler> Instance;
};

}  // namespace net
