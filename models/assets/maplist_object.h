/*
 * Wraps the list of Maps records as one asset, filled from the JSON key "map".
 */
#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "models/assets/maps.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// The map list data asset.
class MaplistObject : public engine::DataAsset {
public:
    // Nothing here enforces unique map ids, so a lookup must decide how to treat duplicates.
    std::vector<Maps> map;

    static auto JsonProperties() { return std::tuple{Json::Member("map", &MaplistObject::map)}; }
};

}  // namespace ZOR::Mobile::GameModels
