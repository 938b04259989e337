/*
 * Pairs three storage messages with MessagePackKeys overloads that bind integer keys to their
 * fields, with Type, inherited from TypedMessage, taking the key after the last own field.
 */
#pragma once

#include "protocol/messages/message_members.h"

// Requests of the storage locker.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct PlayerRequireGetStorageRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireGetStorageRequest> {
    std::uint16_t NpcId = 0;
    std::uint8_t Channel = 0;
};

// The same_as constraint makes each of these templates a distinct overload; without it they would
// share one signature and redefine each other.
template <std::same_as<PlayerRequireGetStorageRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::NpcId), Key<1>(&R::Channel), Key<2>(&R::Type));
}

struct PlayerRequireStorageSaveMoneyRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireStorageSaveMoneyRequest> {
    std::uint16_t NpcId = 0;
    // Signed 64-bit, so amounts above 4294967295 fit; the struct itself enforces no range.
    std::int64_t Money = 0;
};

template <std::same_as<PlayerRequireStorageSaveMoneyRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::NpcId), Key<1>(&R::Money), Key<2>(&R::Type));
}

struct PlayerRequireStorageDrawMoneyRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerRequireStorageDrawMoneyRequest> {
    std::uint16_t NpcId = 0;
    std::int64_t Money = 0;
};

template <std::same_as<PlayerRequireStorageDrawMoneyRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Same keys and field types as the save request, so only the value of Type tells the two
    // apart.
    return MessagePack::Object<R>(Key<0>(&R::NpcId), Key<1>(&R::Money), Key<2>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
