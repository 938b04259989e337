#pragma once

#include <optional>

#include "models/data/json_property.h"
#include "models/maps/gate_list.h"
#include "models/maps/map_condition.h"
#include "models/maps/map_crow_list.h"

namespace ZOR::Mobile::GameModels {

// A map's level: the root of its level file. A section is absent when the file has null.
struct MapInfo {
    std::optional<GameModels::MapCondition> MapCondition;
    std::optional<GameModels::GateList> GateList;
    std::optional<GameModels::MapCrowList> MapCrowList;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("MapCondition", &MapInfo::MapCondition),
                          Member("GateList", &MapInfo::GateList),
                          Member("MapCrowList", &MapInfo::MapCrowList)};
    }
};

}  // namespace ZOR::Mobile::GameModels
