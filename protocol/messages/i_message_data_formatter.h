#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "protocol/messages/i_message_data.h"
#include "protocol/msgpack/message_pack_code.h"
#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface {

// The union every message travels in: an array of the key (always the five-byte int32 form)
// and the concrete class's body. No message, or a class without a key, is nil.
class IMessageDataFormatter final
    : public IMessagePackFormatter<::ZOR::Mobile::Server::Shared::Interface::IMessageData> {
public:
    using IMessageData = ::ZOR::Mobile::Server::Shared::Interface::IMessageData;

    static constexpr const char* InvalidUnionText =
        "Invalid Union data was detected. Type:global::ZOR.Mobile.Server.Shared.Interface."
        "IMessageData";

    IMessageDataFormatter();

    void Serialize(MessagePackWriter& writer, const IMessageData* value,
                   const MessagePackSerializerOptions& options) const override;
    // Nothing for nil and for a key without a class (whose body is skipped).
    std::unique_ptr<IMessageData> Deserialize(
        MessagePackReader& reader, const MessagePackSerializerOptions& options) const override;
    // The same message, made together with its shared control block in BlockPool storage.
    std::shared_ptr<IMessageData> DeserializeShared(
        MessagePackReader& reader, const MessagePackSerializerOptions& options) const;

    // Whether the bytes begin as the writer puts a union: an array of two whose key is in the
    // five-byte form. No compressed envelope begins so.
    static bool IsWriterForm(std::span<const std::uint8_t> bytes) {
        return bytes.size() >= 6 && bytes[0] == (MessagePackCode::MinFixArray | 2) &&
               bytes[1] == MessagePackCode::Int32;
    }
    // DeserializeShared of a whole payload in the writer's form.
    std::shared_ptr<IMessageData> DeserializeWriterForm(
        std::span<const std::uint8_t> payload, const MessagePackSerializerOptions& options) const;
};

}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface
