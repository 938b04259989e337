#pragma once

#include <cstdint>

namespace ZOR::Mobile::Server::Shared::Enums {

// State of the game connection. The client sets only Connected and Disconnected.
enum class StatusEnum : std::uint8_t { Disconnected = 0, Connected = 1, Validated = 2 };

}  // namespace ZOR::Mobile::Server::Shared::Enums
