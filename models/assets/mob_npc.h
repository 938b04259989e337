#pragma once

#include <cstdint>

#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// Identifier record of a monster or NPC definition; empty (0xFFFF, 0xFFFF) when new.
struct MobNpc {
    std::uint16_t mainId = 0xFFFF;
    std::uint16_t subId = 0xFFFF;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("mainId", &MobNpc::mainId), Member("subId", &MobNpc::subId)};
    }
};

}  // namespace ZOR::Mobile::GameModels
