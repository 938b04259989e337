#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "net/message_codec.h"

namespace net {

// The frame of one message as the wire has it: two length bytes, low byte first, then the
// payload. Short payloads are written in place behind their length, without a copy. Meant to
// live on the sender's stack for one message.
class FrameWriter {
public:
    static constexpr std::size_t MaxPayloadLength = 0xFFFF;
    // What most messages take; longer ones are written a second time into a frame of their size.
    static constexpr std::size_t ShortPayloadLength = 1022;

    // The message's frame, valid until the next Write; empty when its payload is too long for
    // one frame. Throws what the codec throws.
    std::span<const std::uint8_t> Write(const MessageCodec& codec,
                                        const MessageCodec::IMessageData& message);

private:
    std::array<std::uint8_t, 2 + ShortPayloadLength> short_;
    std::vector<std::uint8_t> long_;
};

}  // namespace net
