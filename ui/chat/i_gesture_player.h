#pragma once

#include <cstdint>

#include "net/component_slot.h"

namespace ui {

// The local player's gesture request as the chat command check uses it, until the player
// controller publishes itself here.
class IGesturePlayer {
public:
    virtual ~IGesturePlayer() = default;
    // True when the gesture was started and requested.
    virtual bool RequireGesture(std::uint16_t emote, bool isCommand) = 0;

    static inline net::ComponentSlot<IGesturePlayer> Instance;
};

}  // namespace ui
