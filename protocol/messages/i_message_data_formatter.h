#pragma once

#include <cstdint>
#include <memory>

#include "protocol/messages/i_message_data.h"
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
};

}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface
