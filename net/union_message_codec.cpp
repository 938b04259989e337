#include "net/union_message_codec.h"

#include "protocol/formatters/startup.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace net {

using MessagePack::MessagePackSerializer;

UnionMessageCodec::UnionMessageCodec() {
    ZOR::Mobile::Startup::Initialize();
}

std::vector<std::uint8_t> UnionMessageCodec::Serialize(const IMessageData& message) const {
    return MessagePackSerializer::Serialize<IMessageData>(&message);
}

std::shared_ptr<MessageCodec::IMessageData> UnionMessageCodec::Deserialize(
    std::span<const std::uint8_t> payload) const {
    return MessagePackSerializer::Deserialize<IMessageData>(payload);
}

}  // namespace net
