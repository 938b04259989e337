#include "net/frame_cutter.h"

#include <cstring>

namespace net {

FrameTooLongError::FrameTooLongError()
    : std::runtime_error("Frame longer than the receive buffer.") {}

void FrameCutter::ProcessReceivedData(std::int32_t bytesRead, const PayloadHandler& onPayload) {
    if (bytesRead < 0 || bytesRead > BufferSize - _bufferPosition) {
        throw std::out_of_range("bytesRead");
    }
    // The handler does not reach the cutter, so what is held stays in registers meanwhile.
    const std::int32_t held = _bufferPosition + bytesRead;
    _bufferPosition = held;
    const std::uint8_t* const buffer = _receiveBuffer.data();

    // Cut every complete frame, then move what is left to the front once.
    std::int32_t start = 0;
    while (held - start >= HeaderSize) {
        const std::int32_t length = buffer[start] | (buffer[start + 1] << 8);
        const std::int32_t frameLength = length + HeaderSize;
        if (frameLength > BufferSize) [[unlikely]] {
            _bufferPosition = 0;
            throw FrameTooLongError();
        }
        if (held - start < frameLength)
            break;
        onPayload(std::span<const std::uint8_t>(buffer + start + HeaderSize,
                                                static_cast<std::size_t>(length)));
        start += frameLength;
    }
    const std::int32_t left = held - start;
    if (start > 0 && left > 0)
        std::memmove(_receiveBuffer.data(), buffer + start, static_cast<std::size_t>(left));
    _bufferPosition = left;
}

}  // namespace net
