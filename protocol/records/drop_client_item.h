#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/vector.h"
#include "models/items/item_info.h"
#include "models/shared/s_native_id.h"
#include "protocol/msgpack/message_pack_object.h"

namespace ZOR::Mobile::GameModels {

// An item lying on the ground, as sent when it comes into view.
struct DropClientItem {
    std::int16_t id = 0;  // in the world's registry of ground items
    std::optional<Item::ItemInfo> itemInfo;
    SNativeID MapId;
    engine::Vector3 position;
    float age = 0;  // seconds on the ground; below 0.01 it was just dropped
};

constexpr auto MessagePackKeys(const DropClientItem*) {
    using R = DropClientItem;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::id), Key<1>(&R::itemInfo), Key<2>(&R::MapId),
                                  Key<3>(&R::position), Key<4>(&R::age));
}

}  // namespace ZOR::Mobile::GameModels
