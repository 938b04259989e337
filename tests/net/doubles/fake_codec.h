#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "net/message_codec.h"
#include "tests/common/frames.h"

namespace net::test {

using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;

// A message of any type whose payload a test chooses byte for byte.
class RawMessage final : public ZOR::Mobile::Server::Shared::Interface::IMessageData {
public:
    RawMessage(EventTypesEnum type, std::vector<std::uint8_t> payload = {})
        : type_(type), payload(std::move(payload)) {}
    EventTypesEnum Type() const override { return type_; }

private:
    EventTypesEnum type_;

public:
    std::vector<std::uint8_t> payload;
};

// A codec whose forms the tests control. Writing: a RawMessage is its payload; any other
// message is the union of a body that holds only its type. Reading: C0 is nothing, a first
// byte of FF or an empty payload fails, otherwise the first byte is the type and the whole
// payload is kept.
class FakeCodec final : public MessageCodec {
public:
    static constexpr std::uint8_t kDamaged = 0xFF;

    std::vector<std::uint8_t> Serialize(const IMessageData& message) const override {
        if (auto* raw = dynamic_cast<const RawMessage*>(&message))
            return raw->payload;
        const auto key = static_cast<std::uint32_t>(message.Type());
        return {0x92,
                0xD2,
                static_cast<std::uint8_t>(key >> 24),
                static_cast<std::uint8_t>(key >> 16),
                static_cast<std::uint8_t>(key >> 8),
                static_cast<std::uint8_t>(key),
                0x91,
                static_cast<std::uint8_t>(key)};
    }
    std::shared_ptr<IMessageData> Deserialize(
        std::span<const std::uint8_t> payload) const override {
        if (payload.empty())
            throw std::runtime_error("empty payload");
        if (payload[0] == 0xC0)
            return nullptr;
        if (payload[0] == kDamaged)
            throw std::runtime_error("damaged payload");
        return std::make_shared<RawMessage>(
            static_cast<EventTypesEnum>(payload[0]),
            std::vector<std::uint8_t>(payload.begin(), payload.end()));
    }
};

using test_common::Frame;

// A payload of `length` bytes decoding to a message of `type`.
inline std::vector<std::uint8_t> PayloadOf(EventTypesEnum type, std::size_t length) {
    std::vector<std::uint8_t> payload(length, 0x5A);
    if (length > 0)
        payload[0] = static_cast<std::uint8_t>(type);
    return payload;
}

}  // namespace net::test
