/*
 * Defines two command messages with their wire positions, one with an item and a quantity and one
 * with its event type alone.
 */
#pragma once

#include "models/shared/s_native_id.h"
#include "protocol/messages/message_members.h"

// Commands of the game-master panel.

namespace ZOR::Mobile::Server::Shared::Models::Requests {

struct GMGenerateItemRequest final : TypedMessage<Enums::EventTypesEnum::GMGenerateItemRequest> {
    GameModels::SNativeID ItemId{};
    std::uint16_t Quantity = 0;
};

template <std::same_as<GMGenerateItemRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::ItemId), Key<1>(&R::Quantity), Key<2>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests

namespace ZOR::Mobile::Server::Shared::Models::Requests::GameMasterRequests {

// The class sits one namespace deeper than the other request, so its message table row must give
// Requests::GameMasterRequests as the namespace.
struct GMKickAllUserRequest final : TypedMessage<Enums::EventTypesEnum::GMKickAllUserRequest> {};

template <std::same_as<GMKickAllUserRequest> R>
constexpr auto MessagePackKeys(const R*) {
    using MessagePack::Key;
    // Type is at position 1, with no member assigned to position 0; renumbering it to 0 would
    // change the wire form.
    return MessagePack::Object<R>(Key<1>(&R::Type));
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Requests::GameMasterRequests
