#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "protocol/formatters/startup.h"
#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/i_message_data.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace ZOR::Mobile::Server::Shared {

// Single-record encoders of the request types and decoders of the response and broadcast types
// up to key 91. Messages that travel go through the IMessageData union instead.
class MessagePackHelper {
public:
    // The class's own record form, without the union's array and key; in the LZ4 envelope from
    // 64 bytes on. Nil for no message; std::bad_cast for a message of another class.
    using RequestSerializer = std::vector<std::uint8_t> (*)(const Interface::IMessageData*);
    // The bare record of the key's class (for ValidationResponse, a whole union, which may give
    // no message). Failures raise the serializer's decoding error.
    using ResponseDeserializer =
        std::unique_ptr<Interface::IMessageData> (*)(std::span<const std::uint8_t>);

    // 32 request types.
    static const std::unordered_map<Enums::EventTypesEnum, RequestSerializer>&
    RequestSerializerMap();
    // 59 response and broadcast types.
    static const std::unordered_map<Enums::EventTypesEnum, ResponseDeserializer>&
    ResponseDeserializerMap();

    // The message's record with the default options. The bytes are the caller's.
    template <typename T>
    static std::vector<std::uint8_t> SerializeData(const T& message) {
        Startup::Initialize();
        return MessagePack::MessagePackSerializer::Serialize<T>(message);
    }
};

}  // namespace ZOR::Mobile::Server::Shared
