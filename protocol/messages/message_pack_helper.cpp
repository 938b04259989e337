/*
 * Builds two lookup tables from the message table, one from event type to record encoder and one
 * from event type to decoder. A row's map column decides which table it enters, if either, and its
 * class fixes the template instance stored there. Each table is built on first use, after
 * Startup::Initialize.
 */
#include "protocol/messages/message_pack_helper.h"

#include <typeinfo>

#include "protocol/messages/messages.h"

namespace ZOR::Mobile::Server::Shared {

namespace {

using Enums::EventTypesEnum;
using Interface::IMessageData;

template <typename T>
std::vector<std::uint8_t> SerializeRecord(const IMessageData* message) {
    // No message becomes the single byte 0xC0, MessagePack's nil, which DeserializeRecord turns
    // back into a null pointer.
    if (message == nullptr) {
        return {0xC0};
    }
    return MessagePackHelper::SerializeData(dynamic_cast<const T&>(*message));
}

template <typename T>
std::unique_ptr<IMessageData> DeserializeRecord(std::span<const std::uint8_t> bytes) {
    // The empty test comes first because front() on an empty span is undefined; empty input goes
    // on to the serializer.
    if (!bytes.empty() && bytes.front() == 0xC0) {
        return nullptr;
    }
    return std::make_unique<T>(MessagePack::MessagePackSerializer::Deserialize<T>(bytes));
}

std::unique_ptr<IMessageData> DeserializeUnion(std::span<const std::uint8_t> bytes) {
    return MessagePack::MessagePackSerializer::Deserialize<IMessageData>(bytes);
}

}  // namespace

// Each row of the message table lands in the map its last column names.
#define ZOR_REQUEST_RequestMap(name, ns) \
    filled.emplace(EventTypesEnum::name, &SerializeRecord<Models::ns::name>);
#define ZOR_REQUEST_ResponseMap(name, ns)
#define ZOR_REQUEST_UnionMap(name, ns)
#define ZOR_REQUEST_NoMap(name, ns)
// Pastes the map column onto a prefix: a RequestMap row becomes ZOR_REQUEST_RequestMap and adds an
// entry, while the same row in the response table becomes ZOR_RESPONSE_RequestMap and adds
// nothing. A new map name needs a macro in both sets.
#define ZOR_REQUEST_ENTRY(name, value, ns, kind, map) ZOR_REQUEST_##map(name, ns)

#define ZOR_RESPONSE_RequestMap(name, ns)
#define ZOR_RESPONSE_ResponseMap(name, ns) \
    filled.emplace(EventTypesEnum::name, &DeserializeRecord<Models::ns::name>);
#define ZOR_RESPONSE_UnionMap(name, ns) filled.emplace(EventTypesEnum::name, &DeserializeUnion);
#define ZOR_RESPONSE_NoMap(name, ns)
#define ZOR_RESPONSE_ENTRY(name, value, ns, kind, map) ZOR_RESPONSE_##map(name, ns)

const std::unordered_map<EventTypesEnum, MessagePackHelper::RequestSerializer>&
MessagePackHelper::RequestSerializerMap() {
    // The lambda runs once, even when several threads make the first call together; later calls
    // return the same map.
    static const std::unordered_map<EventTypesEnum, RequestSerializer> map = [] {
        Startup::Initialize();
        std::unordered_map<EventTypesEnum, RequestSerializer> filled;
        filled.reserve(32);
        ZOR_MESSAGE_TYPES(ZOR_REQUEST_ENTRY)
        return filled;
    }();
    return map;
}

const std::unordered_map<EventTypesEnum, MessagePackHelper::ResponseDeserializer>&
MessagePackHelper::ResponseDeserializerMap() {
    static const std::unordered_map<EventTypesEnum, ResponseDeserializer> map = [] {
        Startup::Initialize();
        std::unordered_map<EventTypesEnum, ResponseDeserializer> filled;
        filled.reserve(59);
        ZOR_MESSAGE_TYPES(ZOR_RESPONSE_ENTRY)
        return filled;
    }();
    return map;
}

}  // namespace ZOR::Mobile::Server::Shared
