#pragma once

#include <cstdint>

namespace world {

// What an attack or a cast attempt ends with.
enum class PlayerAttackSkillActionEnum : std::uint8_t { OK = 0, MOVE = 1, INVALID = 2 };

}  // namespace world
