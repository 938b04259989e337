#pragma once

#include "net/message_codec.h"

namespace net {

// The game's own encoding: the IMessageData union with the serializer's default options (the
// application resolver, LZ4 block arrays from 64 bytes on), installed on first use.
class UnionMessageCodec final : public MessageCodec {
public:
    UnionMessageCodec();

    std::vector<std::uint8_t> Serialize(const IMessageData& message) const override;
    std::size_t SerializeInto(const IMessageData& message,
                              std::span<std::uint8_t> room) const override;
    std::shared_ptr<IMessageData> Deserialize(std::span<const std::uint8_t> payload) const override;
};

}  // namespace net
