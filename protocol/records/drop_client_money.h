#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "models/shared/s_native_id.h"
#include "protocol/msgpack/message_pack_object.h"

namespace ZOR::Mobile::GameModels {

// A heap of gold on the ground, as sent when it comes into view.
struct DropClientMoney {
    std::int16_t id = 0;  // in the world's registry of ground gold
    std::int64_t amount = 0;
    SNativeID MapId;
    engine::Vector3 position;
    float age = 0;

    bool operator==(const DropClientMoney&) const = default;
};

constexpr auto MessagePackKeys(const DropClientMoney*) {
    using R = DropClientMoney;
    using MessagePack::Key;
    return MessagePack::Object<R>(Key<0>(&R::id), Key<1>(&R::amount), Key<2>(&R::MapId),
                                  Key<3>(&R::position), Key<4>(&R::age));
}

}  // namespace ZOR::Mobile::GameModels
