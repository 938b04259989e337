#include "net/union_message_codec.h"

#include "protocol/formatters/startup.h"
#include "protocol/messages/i_message_data_formatter.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace net {

using MessagePack::MessagePackSerializer;
using UnionFormatter =
    MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface::IMessageDataFormatter;

UnionMessageCodec::UnionMessageCodec() {
    ZOR::Mobile::Startup::Initialize();
}

std::vector<std::uint8_t> UnionMessageCodec::Serialize(const IMessageData& message) const {
    return MessagePackSerializer::Serialize<IMessageData>(&message);
}

std::size_t UnionMessageCodec::SerializeInto(const IMessageData& message,
                                             std::span<std::uint8_t> room) const {
    return MessagePackSerializer::Serialize<IMessageData>(room, &message);
}

std::shared_ptr<MessageCodec::IMessageData> UnionMessageCodec::Deserialize(
    std::span<const std::uint8_t> payload) const {
    const auto& options = MessagePackSerializer::DefaultOptions();
    return MessagePackSerializer::DeserializeWith<IMessageData>(
        payload, options, [&options](MessagePack::MessagePackReader& reader) {
            const auto& formatter =
                MessagePack::GetFormatterWithVerify<IMessageData>(options.Resolver());
            // The game's own union makes each message with its control block; a union the
            // options replaced gives its own object. The answer is kept per formatter.
            thread_local const void* lastFormatter = nullptr;
            thread_local const UnionFormatter* own = nullptr;
            if (lastFormatter != &formatter) {
                own = dynamic_cast<const UnionFormatter*>(&formatter);
                lastFormatter = &formatter;
            }
            if (own != nullptr) {
                return own->DeserializeShared(reader, options);
            }
            return std::shared_ptr<IMessageData>(formatter.Deserialize(reader, options));
        });
}

}  // namespace net
