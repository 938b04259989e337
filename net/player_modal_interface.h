#pragma once

#include "net/component_slot.h"

namespace net {

// The game-level dialogs, as the connection and the connectivity watch see them. The dialog
// component implements it and publishes itself in instance when it wakes.
class IPlayerModal {
public:
    virtual ~IPlayerModal() = default;

    // The one-button disconnection dialog over a blocking panel; its button quits.
    virtual void ShowDisconnectionModal() = 0;

    static inline ComponentSlot<IPlayerModal> instance;
};

}  // namespace net
