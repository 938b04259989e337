/*
 * Pairs an action with a position for one stop of a patrol; CrowData keeps these in a vector.
 */
#pragma once

#include "engine/math/vector.h"
#include "models/data/json_property.h"
#include "models/enums/crow_enums.h"

namespace ZOR::Mobile::GameModels {

// A patrol point of a monster spawn.
struct WalkPoint {
    Enumerators::CrowAction Action = Enumerators::CrowAction::EMACTION_MOVE;
    // One position, despite the plural name and CrowData's vector of the same name.
    engine::Vector3 WalkPoints;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("Action", &WalkPoint::Action),
                          Member("WalkPoints", &WalkPoint::WalkPoints)};
    }
};

}  // namespace ZOR::Mobile::GameModels
