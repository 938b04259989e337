#include "protocol/messages/i_message_data_formatter.h"

#include <array>

#include "protocol/messages/messages.h"
#include "protocol/msgpack/formatter_lookup.h"
#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/message_pack_security.h"
#include "protocol/msgpack/message_pack_serializer_options.h"

namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface {

namespace {

namespace Models = ::ZOR::Mobile::Server::Shared::Models;
using ::ZOR::Mobile::Server::Shared::Interface::IMessageData;

struct Jump {
    std::type_index Type;
    std::int32_t Key;
    void (*Serialize)(MessagePackWriter&, const IMessageData&, const MessagePackSerializerOptions&);
    std::unique_ptr<IMessageData> (*Deserialize)(MessagePackReader&,
                                                 const MessagePackSerializerOptions&);
};

template <typename T>
void SerializeBody(MessagePackWriter& writer, const IMessageData& value,
                   const MessagePackSerializerOptions& options) {
    GetFormatterWithVerify<T>(options.Resolver())
        .Serialize(writer, static_cast<const T&>(value), options);
}

template <typename T>
std::unique_ptr<IMessageData> DeserializeBody(MessagePackReader& reader,
                                              const MessagePackSerializerOptions& options) {
    // A nil body is no message, not a new one.
    if (reader.TryReadNil()) {
        return nullptr;
    }
    return std::make_unique<T>(
        GetFormatterWithVerify<T>(options.Resolver()).Deserialize(reader, options));
}

template <typename T>
Jump JumpOf() {
    return {typeid(T), static_cast<std::int32_t>(T::MessageType), &SerializeBody<T>,
            &DeserializeBody<T>};
}

// Index = key - 1.
const std::array<Jump, ::ZOR::Mobile::Server::Shared::Enums::MessageTypeCount>& Jumps() {
    static const std::array<Jump, ::ZOR::Mobile::Server::Shared::Enums::MessageTypeCount> jumps{{
#define ZOR_UNION_JUMP(name, value, ns, kind, map) JumpOf<Models::ns::name>(),
        ZOR_MESSAGE_TYPES(ZOR_UNION_JUMP)
#undef ZOR_UNION_JUMP
    }};
    return jumps;
}

}  // namespace

IMessageDataFormatter::IMessageDataFormatter() {
    const auto& jumps = Jumps();
    typeToKeyAndJumpMap.reserve(jumps.size());
    keyToJumpMap.reserve(jumps.size());
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        const auto jump = static_cast<std::int32_t>(i);
        typeToKeyAndJumpMap.emplace(jumps[i].Type, std::pair{jumps[i].Key, jump});
        keyToJumpMap.emplace(jumps[i].Key, jump);
    }
}

void IMessageDataFormatter::Serialize(MessagePackWriter& writer, const IMessageData* value,
                                      const MessagePackSerializerOptions& options) const {
    if (value == nullptr) {
        writer.WriteNil();
        return;
    }
    const auto found = typeToKeyAndJumpMap.find(typeid(*value));
    if (found == typeToKeyAndJumpMap.end()) {
        writer.WriteNil();
        return;
    }
    writer.WriteArrayHeader(2);
    writer.WriteInt32(found->second.first);
    Jumps()[static_cast<std::size_t>(found->second.second)].Serialize(writer, *value, options);
}

std::unique_ptr<IMessageData> IMessageDataFormatter::Deserialize(
    MessagePackReader& reader, const MessagePackSerializerOptions& options) const {
    if (reader.TryReadNil()) {
        return nullptr;
    }
    if (reader.ReadArrayHeader() != 2) {
        throw InvalidOperationException(InvalidUnionText);
    }
    DepthScope depth(reader, options);
    const auto key = reader.ReadInteger<std::int32_t>();
    const auto found = keyToJumpMap.find(key);
    if (found == keyToJumpMap.end()) {
        reader.Skip();
        return nullptr;
    }
    return Jumps()[static_cast<std::size_t>(found->second)].Deserialize(reader, options);
}

}  // namespace MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface
