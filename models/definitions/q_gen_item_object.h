#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/definitions/sqt_gen_item.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// Question-item drop table of a monster definition; the same fields as SQTGenItem.
struct QGenItemObject {
    std::vector<GameModels::SQTGenItemModel> item;
    std::int32_t itemNum = 0;

    static auto JsonProperties() {
        using R = QGenItemObject;
        return std::tuple{Json::Member("item", &R::item), Json::Member("itemNum", &R::itemNum)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
