#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/definitions/crow.h"

namespace ZOR::Mobile::GameModels {

// Root of the monster data file as the server reads it; the file's "mobNpcObject"
// array is the same entries again and is not read.
struct CrowRoot {
    std::vector<Crow> GetMobNpcObjectList;

    static auto JsonProperties() {
        using R = CrowRoot;
        using Json::Member;
        return std::tuple{Member("GetMobNpcObjectList", &R::GetMobNpcObjectList)};
    }
};

}  // namespace ZOR::Mobile::GameModels
