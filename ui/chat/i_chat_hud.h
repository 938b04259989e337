#pragma once

#include "net/component_slot.h"

namespace ui {

// The HUD panels the chat shows and hides, until the HUD hub publishes itself here.
class IChatHud {
public:
    virtual ~IChatHud() = default;
    // Makes the chat box visible.
    virtual void OpenChatBox() = 0;
    // Enables the game-master panel's canvas and disables the chat section's.
    virtual void OpenAdminPanel() = 0;

    static inline net::ComponentSlot<IChatHud> Instance;
};

}  // namespace ui
