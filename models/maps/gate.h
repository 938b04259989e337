#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "models/data/json_property.h"
#include "models/maps/gate_data.h"
#include "models/maps/min_max_model.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One gate of a map, as its level file holds it.
struct Gate {
    GateData GateIdName;
    bool GateIn = false;
    bool GateOut = false;
    SNativeID ToMapId;
    std::uint8_t ToGateId = 0;
    MinMaxModel GenInterval;  // trigger area: (Max, 20, Min) along x, y, z
    engine::Vector3 GatePoint;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{
            Member("GateIdName", &Gate::GateIdName), Member("GateIn", &Gate::GateIn),
            Member("GateOut", &Gate::GateOut),       Member("ToMapId", &Gate::ToMapId),
            Member("ToGateId", &Gate::ToGateId),     Member("GenInterval", &Gate::GenInterval),
            Member("GatePoint", &Gate::GatePoint)};
    }
};

}  // namespace ZOR::Mobile::GameModels
