#pragma once

#include <cstdint>

namespace world {

// Result of an attack or cast attempt: started (or swallowed), walking into range, refused.
enum class PlayerAttackSkillActionEnum : std::uint8_t { OK = 0, MOVE = 1, INVALID = 2 };

}  // namespace world
