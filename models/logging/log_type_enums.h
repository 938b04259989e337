#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::Server::Shared::Enums {

// Type of a diagnostic line of the file logger.
#define ZOR_LOG_TYPE_ENUMS_MEMBERS(X) X(Debug, 0) X(Info, 1) X(Warning, 2) X(Error, 3)
ZOR_DEFINE_ENUM(LogTypeEnums, std::uint8_t, ZOR_LOG_TYPE_ENUMS_MEMBERS)

}  // namespace ZOR::Mobile::Server::Shared::Enums
