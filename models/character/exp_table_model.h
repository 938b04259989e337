#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// Shape of the experience-table file.
struct EXPTableModel {
    std::vector<std::int64_t> ExpTable;

    static auto JsonProperties() {
        using R = EXPTableModel;
        using Json::Member;
        return std::tuple{Member("ExpTable", &R::ExpTable)};
    }
};

}  // namespace ZOR::Mobile::GameModels
