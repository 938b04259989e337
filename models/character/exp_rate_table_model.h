#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// Shape of the experience-rate file.
struct EXPRateTableModel {
    std::vector<float> ExpRateTable;

    static auto JsonProperties() {
        using R = EXPRateTableModel;
        using Json::Member;
        return std::tuple{Member("ExpRateTable", &R::ExpRateTable)};
    }
};

}  // namespace ZOR::Mobile::GameModels
