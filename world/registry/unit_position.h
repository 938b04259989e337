#pragma once

#include "engine/math/vector.h"
#include "world/registry/unit.h"

namespace world {

// Where a character stands: its actor's position; the object's position without an actor.
engine::Vector3 PositionOf(const Unit& unit);

}  // namespace world
