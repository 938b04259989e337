#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "engine/math/color.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// One row of the PK rank table; rows are copied whole.
struct SPlayerKill {
    std::uint32_t Level = 0;
    engine::Color32 Color = {0, 0, 0, 0};  // red, green, blue, alpha
    std::int32_t PKPoint = 0;
    std::string Name;
    float PKExpRate = 0.0f;
    std::uint32_t ItemDropNum = 0;
    float ItemDropRate = 0.0f;
    float Shop2BuyRate = 0.0f;
    float Shop2SaleRate = 0.0f;

    static auto JsonProperties() {
        using R = SPlayerKill;
        using Json::Member;
        return std::tuple{Member("Level", &R::Level),
                          Member("Color", &R::Color),
                          Member("PKPoint", &R::PKPoint),
                          Member("Name", &R::Name),
                          Member("PKExpRate", &R::PKExpRate),
                          Member("ItemDropNum", &R::ItemDropNum),
                          Member("ItemDropRate", &R::ItemDropRate),
                          Member("Shop2BuyRate", &R::Shop2BuyRate),
                          Member("Shop2SaleRate", &R::Shop2SaleRate)};
    }
};

}  // namespace ZOR::Mobile::GameModels
