#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "models/constants/game_define.h"

namespace net {

// Collects outgoing frames so that a physics step's messages leave in one write. A frame longer
// than the buffer is queued in buffer-sized pieces; the receiver sees them as one stream.
// Callable from any thread; the buffer and its position are guarded by the send lock.
class SendBuffer {
public:
    static constexpr std::int32_t BufferSize =
        ZOR::Mobile::Constants::GameDefine::MaxSendBufferSize;

    // Receives each write-out, in buffer order, with the send lock held. Must not block.
    using Writer = std::function<void(std::vector<std::uint8_t>)>;

    explicit SendBuffer(Writer writer) : writer_(std::move(writer)) {}

    // Queues one whole frame, as pieces of at most BufferSize bytes.
    void SendChunks(std::span<const std::uint8_t> frame);
    // Queues one piece (at most BufferSize bytes); writes out the pending bytes first when the
    // piece does not fit behind them.
    void SendMessage(std::span<const std::uint8_t> bytes);
    // Writes out whatever is pending.
    void SendRemainingData();

    std::int32_t pendingBytes() const;

private:
    void SendBufferedData();  // send lock held

    mutable std::mutex lock_;
    std::array<std::uint8_t, BufferSize> _sendBuffer{};
    std::int32_t _sendBufferPos = 0;
    Writer writer_;
};

}  // namespace net
