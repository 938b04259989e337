/*
 * Pairs a shop tab's saleType text with its list of NpcInventory entries and maps both to JSON
 * keys; an object with nothing set has an empty text and no entries.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"
#include "models/definitions/crow_sale.h"

namespace ZOR::Mobile::GameModels {

// One NPC shop tab.
class CrowSaleObject : public engine::DataAsset {
public:
    std::string saleType;
    std::vector<NpcInventory> npcInventory;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("saleType", &CrowSaleObject::saleType),
                          Member("npcInventory", &CrowSaleObject::npcInventory)};
    }
};

}  // namespace ZOR::Mobile::GameModels
