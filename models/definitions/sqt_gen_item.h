#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One question item a monster may drop.
struct SQTGenItemModel {
    SNativeID genItemId;
    float genRate = 0.0f;

    static auto JsonProperties() {
        using R = SQTGenItemModel;
        using Json::Member;
        return std::tuple{Member("genItemId", &R::genItemId), Member("genRate", &R::genRate)};
    }
};

// Question-item drop table of a monster; a monster without one holds none.
struct SQTGenItem {
    std::vector<SQTGenItemModel> item;  // at most EMQTMAX entries
    std::int32_t itemNum = 0;           // never in a data file

    static auto JsonProperties() {
        using R = SQTGenItem;
        using Json::Member;
        return std::tuple{Member("item", &R::item)};
    }
};

}  // namespace ZOR::Mobile::GameModels
