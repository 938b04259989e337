#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>

#include "models/constants/game_define.h"

namespace net {

// A length field announced a frame that can never fit the receive buffer.
class FrameTooLongError : public std::runtime_error {
public:
    FrameTooLongError();
};

// Cuts the received byte stream into frames: a 2-byte little-endian payload length, then the
// payload. Bytes of an incomplete frame stay at the start of the buffer until later reads
// complete it. Used by one thread at a time.
class FrameCutter {
public:
    static constexpr std::int32_t BufferSize =
        ZOR::Mobile::Constants::GameDefine::MaxReceiveBufferSize;
    static constexpr std::int32_t HeaderSize = 2;
    static constexpr std::int32_t MaxPayloadSize = BufferSize - HeaderSize;

    using PayloadHandler = std::function<void(std::span<const std::uint8_t>)>;

    // Where the next read writes: behind the bytes held.
    std::span<std::uint8_t> FreeSpace() {
        return std::span(_receiveBuffer).subspan(_bufferPosition);
    }

    // Takes `bytesRead` bytes just written into FreeSpace() and hands every complete payload to
    // `onPayload`, in stream order. The handler must not throw. Throws FrameTooLongError for
    // a frame longer than the buffer (the stream cannot be cut any further).
    void ProcessReceivedData(std::int32_t bytesRead, const PayloadHandler& onPayload);

    std::int32_t bufferPosition() const { return _bufferPosition; }

private:
    std::array<std::uint8_t, BufferSize> _receiveBuffer{};
    std::int32_t _bufferPosition = 0;
};

}  // namespace net
