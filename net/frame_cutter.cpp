/*
 * Turns a byte stream that arrives in arbitrary pieces into whole frames. Both entry points share
 * one pass, which finds the end of the last complete frame, hands that stretch over and keeps the
 * rest for the next read. Callers fill FreeSpace() first, then report the byte count.
 */
#include "net/frame_cutter.h"

#include <cstring>

namespace net {

FrameTooLongError::FrameTooLongError()
    : std::runtime_error("Frame longer than the receive buffer.") {}

void FrameCutter::ProcessReceivedData(std::int32_t bytesRead, const PayloadHandler& onPayload) {
    CutReceivedData(bytesRead, [&onPayload](const Payloads& payloads) {
        for (std::span<const std::uint8_t> payload : payloads)
            onPayload(payload);
    });
}

void FrameCutter::CutReceivedData(std::int32_t bytesRead, const PayloadsHandler& onPayloads) {
    if (bytesRead < 0 || bytesRead > BufferSize - _bufferPosition) {
        throw std::out_of_range("bytesRead");
    }
    const std::int32_t held = _bufferPosition + bytesRead;
    const std::uint8_t* const buffer = _receiveBuffer.data();

    // Find the complete frames, hand them over, then move what is left to the front once.
    std::int32_t start = 0;
    bool tooLong = false;
    while (held - start >= HeaderSize) {
        const auto frameLength =
            static_cast<std::int32_t>(PayloadLengthAt(buffer + start)) + HeaderSize;
        // Tested before completeness: such a frame could never complete, and the loop would wait
        // for it forever.
        if (frameLength > BufferSize) [[unlikely]] {
            tooLong = true;
            break;
        }
        if (held - start < frameLength)
            break;
        // With 10 bytes held and payload lengths 3 and 4, start stops at 5; the second frame needs
        // 6 bytes.
        start += frameLength;
    }
    _bufferPosition = held;
    if (start > 0)
        onPayloads(Payloads(buffer, static_cast<std::size_t>(start)));
    if (tooLong) {
        _bufferPosition = 0;
        throw FrameTooLongError();
    }
    const std::int32_t left = held - start;
    // The ranges may overlap, hence memmove; with start at 0 the remainder is already in front.
    if (start > 0 && left > 0)
        std::memmove(_receiveBuffer.data(), buffer + start, static_cast<std::size_t>(left));
    _bufferPosition = left;
}

}  // namespace net
