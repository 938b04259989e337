#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// Grades of an item an NPC sells.
struct NpcItemGrade {
    std::uint8_t weapon = 0;
    std::uint8_t armor = 0;

    static auto JsonProperties() {
        using R = NpcItemGrade;
        using Json::Member;
        return std::tuple{Member("weapon", &R::weapon), Member("armor", &R::armor)};
    }
};

// One entry of an NPC sale list.
struct NpcInventory {
    SNativeID itemId;  // the item sold
    Resistance element;
    std::int32_t quantity = 0;
    NpcItemGrade npcItemGrade;

    static auto JsonProperties() {
        using R = NpcInventory;
        using Json::Member;
        return std::tuple{Member("itemId", &R::itemId), Member("element", &R::element),
                          Member("quantity", &R::quantity),
                          Member("npcItemGrade", &R::npcItemGrade)};
    }
};

// One NPC sale list (a shop tab).
struct CrowSale {
    std::string saleType;  // the tab's label
    std::vector<NpcInventory> npcInventory;

    static auto JsonProperties() {
        using R = CrowSale;
        using Json::Member;
        return std::tuple{Member("saleType", &R::saleType),
                          Member("npcInventory", &R::npcInventory)};
    }
};

}  // namespace ZOR::Mobile::GameModels
