#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// A drop count with its chance.
struct SGenNum {
    std::uint16_t num = 0;
    float fRateLow = 0.0f;  // never in a data file
    float fRateHigh = 0.0f;

    static auto JsonProperties() {
        using R = SGenNum;
        using Json::Member;
        return std::tuple{Member("num", &R::num), Member("fRateHigh", &R::fRateHigh)};
    }
};

// A group of drop entries with its chance.
struct SGItemSpec {
    std::int16_t specId = 0;
    float fRateLow = 0.0f;  // never in a data file
    float fRateHigh = 0.0f;
    bool isSpecId = true;

    static auto JsonProperties() {
        using R = SGItemSpec;
        using Json::Member;
        return std::tuple{Member("specId", &R::specId), Member("fRateHigh", &R::fRateHigh),
                          Member("isSpecId", &R::isSpecId)};
    }
};

// Item drop table of a monster.
struct SGenItem {
    float genRate = 0.0f;
    std::vector<SGenNum> genNum;       // at most EMGNUM entries
    std::vector<SGItemSpec> itemSpec;  // at most EMGSPEC entries

    static auto JsonProperties() {
        using R = SGenItem;
        using Json::Member;
        return std::tuple{Member("genRate", &R::genRate), Member("genNum", &R::genNum),
                          Member("itemSpec", &R::itemSpec)};
    }
};

}  // namespace ZOR::Mobile::GameModels
