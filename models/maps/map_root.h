#pragma once

#include <vector>

#include "models/data/json_property.h"
#include "models/maps/map.h"

namespace ZOR::Mobile::GameModels {

// Root of the map catalogue "maplist.json".
struct MapRoot {
    std::vector<GameModels::Map> Map;

    static auto JsonProperties() { return std::tuple{Json::Member("Map", &MapRoot::Map)}; }
};

}  // namespace ZOR::Mobile::GameModels
