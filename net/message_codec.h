#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "protocol/messages/i_message_data.h"

namespace net {

// Turns one message into a frame's payload and back. Shared by the main thread (encoding) and
// the socket worker (decoding): implementations keep no mutable state.
class MessageCodec {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;

    virtual ~MessageCodec() = default;

    // The message as one union, compressed when long enough. Throws when it cannot be written.
    virtual std::vector<std::uint8_t> Serialize(const IMessageData& message) const = 0;
    // The same payload written to the front of room (a send buffer); answers its length, or the
    // length it needs when room is too short (room then holds nothing usable).
    virtual std::size_t SerializeInto(const IMessageData& message,
                                      std::span<std::uint8_t> room) const {
        const std::vector<std::uint8_t> payload = Serialize(message);
        if (payload.size() <= room.size())
            std::copy(payload.begin(), payload.end(), room.begin());
        return payload.size();
    }
    // The message of one payload; nullptr for nil or a key without a message. Throws for bytes
    // that do not decode.
    virtual std::shared_ptr<IMessageData> Deserialize(
        std::span<const std::uint8_t> payload) const = 0;
};

}  // namespace net
