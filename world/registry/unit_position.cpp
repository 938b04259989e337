/*
 * Reads a unit's position afresh on each call, looking its actor component up every time.
 */
#include "world/registry/unit_position.h"

#include "engine/core/transform.h"
#include "world/actors/i_actor.h"

namespace world {

engine::Vector3 PositionOf(const Unit& unit) {
    if (const auto* actor = unit.GetComponent<IActor>())
        return actor->GetPosition();
    return unit.transform().position();
}

}  // namespace world
