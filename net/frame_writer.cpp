/*
 * Builds a length-prefixed frame, serializing first into the fixed buffer and again into a heap
 * buffer only when the payload outgrows it.
 */
#include "net/frame_writer.h"

#include <stdexcept>

namespace net {

std::span<const std::uint8_t> FrameWriter::Write(const MessageCodec& codec,
                                                 const MessageCodec::IMessageData& message) {
    const std::size_t length = codec.SerializeInto(message, std::span(short_).subspan(2));
    std::span<std::uint8_t> frame;
    if (length <= ShortPayloadLength) {
        frame = std::span(short_).first(2 + length);
    } else {
        if (length > MaxPayloadLength)
            return {};
        long_.resize(2 + length);
        // The buffer was sized from the first pass, so a different length would make the header
        // wrong.
        if (codec.SerializeInto(message, std::span(long_).subspan(2)) != length)
            throw std::logic_error("A message was written with two lengths.");
        frame = long_;
    }
    // A length of 300 (0x012C) becomes 0x2C, 0x01.
    frame[0] = static_cast<std::uint8_t>(length & 0xFF);
    frame[1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
    return frame;
}

}  // namespace net
