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

    // The payloads of the complete frames one read finished, in stream order. Valid during the
    // handler's call only: the buffer moves on after it.
    class Payloads {
    public:
        class Iterator {
        public:
            explicit Iterator(const std::uint8_t* frame) : frame_(frame) {}
            std::span<const std::uint8_t> operator*() const {
                return std::span(frame_ + HeaderSize, Length());
            }
            Iterator& operator++() {
                frame_ += HeaderSize + Length();
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            std::size_t Length() const { return PayloadLengthAt(frame_); }
            const std::uint8_t* frame_;
        };

        Payloads(const std::uint8_t* frames, std::size_t bytes)
            : frames_(frames), end_(frames + bytes) {}
        Iterator begin() const { return Iterator(frames_); }
        Iterator end() const { return Iterator(end_); }
        bool empty() const { return frames_ == end_; }

    private:
        const std::uint8_t* frames_;
        const std::uint8_t* end_;
    };
    using PayloadsHandler = std::function<void(const Payloads&)>;

    // Where the next read writes: behind the bytes held.
    std::span<std::uint8_t> FreeSpace() {
        return std::span(_receiveBuffer).subspan(_bufferPosition);
    }

    // Takes `bytesRead` bytes just written into FreeSpace() and hands every complete payload to
    // `onPayload`, in stream order. The handler must not throw. Throws FrameTooLongError for
    // a frame longer than the buffer (the stream cannot be cut any further).
    void ProcessReceivedData(std::int32_t bytesRead, const PayloadHandler& onPayload);
    // The same, with the read's complete payloads handed over in one call (none: no call), so
    // that the handler's set-up is paid once per read, not once per payload. A frame too long
    // is reported after the frames before it went to the handler.
    void CutReceivedData(std::int32_t bytesRead, const PayloadsHandler& onPayloads);

    std::int32_t bufferPosition() const { return _bufferPosition; }

private:
    // The length field at the start of a frame.
    static std::size_t PayloadLengthAt(const std::uint8_t* frame) {
        return static_cast<std::size_t>(frame[0] | (frame[1] << 8));
    }

    std::array<std::uint8_t, BufferSize> _receiveBuffer{};
    std::int32_t _bufferPosition = 0;
};

}  // namespace net
