/*
 * Plain records for authored level and point requirements, which the JSON code maps through the
 * member lists that JsonProperties returns.
 */
#pragma once

#include <cstdint>

#include "models/data/json_property.h"
#include "models/maps/condition.h"

namespace world {

// Authored level requirement of a map.
struct RequirementLevel {
    // Value-initialised, so a new record holds the enumerator whose value is zero.
    ZOR::Mobile::GameModels::Authoring::Condition condition{};
    std::int32_t levelMin = 0;
    std::int32_t levelMax = 0;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        // These strings are the keys in the JSON text, so changing one cuts off data already
        // written with it.
        return std::tuple{Member("condition", &RequirementLevel::condition),
                          Member("levelMin", &RequirementLevel::levelMin),
                          Member("levelMax", &RequirementLevel::levelMax)};
    }
};

// Authored point requirement; one type per kind of point.
template <int Kind>
struct RequirementPoint {
    // Kind is not used in the body; it only makes the four aliases below distinct types with the
    // same fields and keys.
    ZOR::Mobile::GameModels::Authoring::Condition condition{};
    std::int32_t value = 0;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("condition", &RequirementPoint::condition),
                          Member("value", &RequirementPoint::value)};
    }
};

using RequirementLifePoint = RequirementPoint<0>;
using RequirementBrightPoint = RequirementPoint<1>;
using RequirementActivityPoint = RequirementPoint<2>;
using RequirementContributionPoint = RequirementPoint<3>;

}  // namespace world
