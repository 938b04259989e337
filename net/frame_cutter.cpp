#include "net/frame_cutter.h"

#include <cstring>

namespace net {

FrameTooLongError::FrameTooLongError()
    : std::runtime_error("Frame longer than the receive buffer.") {}

void FrameCutter::ProcessReceivedData(std::int32_t bytesRead, const PayloadHandler& onPayload) {
    if (bytesRead < 0 || bytesRead > BufferSize - _bufferPosition) {
        throw std::out_of_range("bytesRead");
    }
    _bufferPosition += bytesRead;

    // Cut every complete frame, then move what is left to the front once.
    std::int32_t start = 0;
    while (_bufferPosition - start >= HeaderSize) {
        const std::int32_t length = _receiveBuffer[start] | (_receiveBuffer[start + 1] << 8);
        const std::int32_t frameLength = length + HeaderSize;
        if (frameLength > BufferSize) {
            _bufferPosition = 0;
            throw FrameTooLongError();
        }
        if (_bufferPosition - start < frameLength)
            break;
        onPayload(std::span<const std::uint8_t>(_receiveBuffer.data() + start + HeaderSize,
                                                static_cast<std::size_t>(length)));
        start += frameLength;
    }
    if (start > 0) {
        const std::int32_t left = _bufferPosition - start;
        if (left > 0)
            std::memmove(_receiveBuffer.data(), _receiveBuffer.data() + start,
                         static_cast<std::size_t>(left));
        _bufferPosition = left;
    }
}

}  // namespace net
