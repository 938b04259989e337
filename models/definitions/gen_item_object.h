#pragma once

#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/definitions/s_gen_item.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// Drop table of a monster definition; the same fields as SGenItem.
struct GenItemObject {
    float genRate = 0.0f;
    std::vector<GameModels::SGenNum> genNum;
    std::vector<GameModels::SGItemSpec> itemSpec;

    // The editor's reset.
    void Reset() { genRate = 0.0f; }

    static auto JsonProperties() {
        using R = GenItemObject;
        return std::tuple{Json::Member("genRate", &R::genRate), Json::Member("genNum", &R::genNum),
                          Json::Member("itemSpec", &R::itemSpec)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
