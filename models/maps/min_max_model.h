/*
 * Stores two integers for JSON; Gate uses Max along x and Min along z, so neither need be larger.
 */
#pragma once

#include <cstdint>

#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

struct MinMaxModel {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("Min", &MinMaxModel::Min), Member("Max", &MinMaxModel::Max)};
    }
};

}  // namespace ZOR::Mobile::GameModels
