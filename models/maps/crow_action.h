#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::GameModels::Authoring {

// What an authored spawn does at a patrol point; the values of Enumerators::CrowAction.
#define ZOR_AUTHORING_CROW_ACTION_MEMBERS(X) \
    X(EMACTION_MOVE, 0)                      \
    X(EMACTION_ACTSTAY, 1)
ZOR_DEFINE_ENUM(CrowAction, std::int32_t, ZOR_AUTHORING_CROW_ACTION_MEMBERS)

}  // namespace ZOR::Mobile::GameModels::Authoring
