/*
 * One gate record as the scene stores it, tying the gate's authored values to the scene object
 * that triggers it. GateList::LayOutGates fills these records, and GateList::MoveToMap searches
 * them by gate number to find the trigger to turn off.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/vector.h"
#include "models/data/json_property.h"
#include "models/shared/s_native_id.h"
#include "world/maps/gate_gen_interval.h"
#include "world/maps/gate_info.h"
#include "world/maps/scene_object_json.h"

namespace world {

// One gate of a map scene's gate list; a new one holds zeros, false and no sub-records.
struct EditGate {
    // Empty on a place without a gate; MoveToMap tests this before it reads the number.
    std::optional<GateInfo> gateIdName;
    bool gateIn = false;
    bool gateOut = false;
    ZOR::Mobile::GameModels::SNativeID toMapId;
    std::int32_t toGateId = 0;
    // LayOutGates turns max into the trigger's x scale and min into its z scale.
    std::optional<GateGenInterval> genInterval;
    SceneObjectLink point;  // the gate's trigger object
    engine::Vector3 gatePoint;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("gateIdName", &EditGate::gateIdName),
                          Member("gateIn", &EditGate::gateIn),
                          Member("gateOut", &EditGate::gateOut),
                          Member("toMapId", &EditGate::toMapId),
                          Member("toGateId", &EditGate::toGateId),
                          Member("genInterval", &EditGate::genInterval),
                          Member("point", &EditGate::point),
                          Member("gatePoint", &EditGate::gatePoint)};
    }
};

}  // namespace world
