#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "net/component_slot.h"

namespace world {

// The floating damage numbers, as the local player's statistics show its own damage.
class IPopUpDamage {
public:
    virtual ~IPopUpDamage() = default;
    virtual void DoPopUpDamage(std::int32_t damage, engine::Transform& struck) = 0;

    static inline net::ComponentSlot<IPopUpDamage> Instance;
};

}  // namespace world
