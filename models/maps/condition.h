#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::GameModels::Authoring {

// How a level requirement compares a player's level.
#define ZOR_CONDITION_MEMBERS(X) \
    X(Any, 0)                    \
    X(GreaterThan, 1)            \
    X(LessThan, 2)               \
    X(GreaterThanEqual, 3)       \
    X(LessThanEqual, 4)          \
    X(Equal, 5)                  \
    X(ApproximatelyEqual, 6)
ZOR_DEFINE_ENUM(Condition, std::int32_t, ZOR_CONDITION_MEMBERS)

}  // namespace ZOR::Mobile::GameModels::Authoring
