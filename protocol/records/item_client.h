#pragma once

#include <cstdint>

#include "models/shared/s_native_id.h"
#include "protocol/msgpack/message_pack_object.h"

namespace ZOR::Mobile::GameModels {

// One worn item of another player, as the message that brings the player into view carries it.
struct ItemClient {
    std::uint8_t Slot = 0;  // slot 1 holds the main weapon
    std::uint8_t Upgrade = 0;
    SNativeID ItemId;

    bool operator==(const ItemClient&) const = default;
};

constexpr auto MessagePackKeys(const ItemClient*) {
    using R = ItemClient;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::Slot), Key<1>(&R::Upgrade), Key<2>(&R::ItemId));
}

}  // namespace ZOR::Mobile::GameModels
