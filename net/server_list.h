#pragma once

#include <cstdint>

namespace net {

// The game worlds of the server list.
enum class ServerList : std::int32_t { Strife = 0, Havoc = 1, Fury = 2 };

}  // namespace net
