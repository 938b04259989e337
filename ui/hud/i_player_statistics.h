#pragma once

#include <cstdint>

#include "net/component_slot.h"

namespace ui {

// The own player's statistics as the world's combat handlers see them until the HUD issue
// brings the real panel.
class IPlayerStatistics {
public:
    virtual ~IPlayerStatistics() = default;
    // A hit on the own player: the pop-up at the player and the HP loss; 0 shows the miss.
    virtual void ReceiveDamage(std::int32_t amount) = 0;

    static inline net::ComponentSlot<IPlayerStatistics> Instance;
};

}  // namespace ui
