/*
 * Defines the messages that register an item by index, remove one, start the upgrade and cancel
 * it, each with its wire positions. The last two carry only their event type, so the receiver has
 * to know the registered items from the earlier messages.
 */
#pragma once

#include "protocol/messages/message_members.h"

// Requests of item upgrade.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct PlayerGrindingRegisterItemRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerGrindingRegisterItemRequest> {
    std::uint16_t Index = 0;
    // Named like its enum, which comes from the response statuses and is shared with them.
    Enums::ResponseStatuses::ItemGrindingEnum ItemGrindingEnum{};
};

template <std::same_as<PlayerGrindingRegisterItemRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<1>(&R::ItemGrindingEnum),
                                  Key<2>(&R::Type));
}

struct PlayerGrindingRemoveItemRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerGrindingRemoveItemRequest> {
    std::uint16_t Index = 0;
};

template <std::same_as<PlayerGrindingRemoveItemRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Position 1 is left unassigned, which keeps Type at 2, where the register request has it too.
    // Closing the gap would change the wire form.
    return MessagePack::Object<R>(Key<0>(&R::Index), Key<2>(&R::Type));
}

struct PlayerGrindingRequest final : TypedMessage<Enums::EventTypesEnum::PlayerGrindingRequest> {};

template <std::same_as<PlayerGrindingRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

struct PlayerGrindingCancelRequest final
    : TypedMessage<Enums::EventTypesEnum::PlayerGrindingCancelRequest> {};

template <std::same_as<PlayerGrindingCancelRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests
