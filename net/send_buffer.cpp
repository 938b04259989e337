/*
 * Gathers bytes in a fixed buffer and hands them to the writer as one vector, either when the next
 * piece does not fit or on request. Both ways end in SendBufferedData under the same lock.
 */
#include "net/send_buffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace net {

void SendBuffer::SendChunks(std::span<const std::uint8_t> frame) {
    for (std::size_t offset = 0; offset < frame.size(); offset += BufferSize) {
        SendMessage(
            frame.subspan(offset, std::min<std::size_t>(BufferSize, frame.size() - offset)));
    }
}

void SendBuffer::SendMessage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(BufferSize)) {
        throw std::length_error("SendBuffer::SendMessage: piece longer than the send buffer");
    }
    const auto length = static_cast<std::int32_t>(bytes.size());
    std::lock_guard guard(lock_);
    // With 10 bytes of room left, a 10-byte piece still fits and stays pending; an 11-byte one
    // first sends what came before it.
    if (_sendBufferPos + length > BufferSize)
        SendBufferedData();
    if (length > 0)
        std::memcpy(_sendBuffer.data() + _sendBufferPos, bytes.data(), bytes.size());
    _sendBufferPos += length;
}

void SendBuffer::SendRemainingData() {
    std::lock_guard guard(lock_);
    if (_sendBufferPos != 0)
        SendBufferedData();
}

std::int32_t SendBuffer::pendingBytes() const {
    std::lock_guard guard(lock_);
    return _sendBufferPos;
}

void SendBuffer::SendBufferedData() {
    std::vector<std::uint8_t> pending(_sendBuffer.begin(), _sendBuffer.begin() + _sendBufferPos);
    // Reset before the writer runs, so bytes whose write throws are not sent again.
    _sendBufferPos = 0;
    // A write that cannot be started loses its bytes; sending never fails for the caller.
    try {
        if (writer_)
            writer_(std::move(pending));
    } catch (...) {
    }
}

}  // namespace net
