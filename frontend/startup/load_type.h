#pragma once

#include <cstdint>

namespace frontend {

// What a scene call asks for.
enum class LOADTYPE : std::int32_t { LOAD = 0, UNLOAD = 1 };

}  // namespace frontend
