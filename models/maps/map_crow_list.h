#pragma once

#include <vector>

#include "models/data/json_property.h"
#include "models/maps/crow_data.h"

namespace ZOR::Mobile::GameModels {

// The monster and NPC spawns of a level file.
struct MapCrowList {
    std::vector<CrowData> CrowList;

    static auto JsonProperties() {
        return std::tuple{Json::Member("CrowList", &MapCrowList::CrowList)};
    }
};

}  // namespace ZOR::Mobile::GameModels
