#pragma once

#include "net/component_slot.h"

namespace items {

// The player trade as the HUD's rebirth prompt sees it.
class ITradeManager {
public:
    virtual ~ITradeManager() = default;
    // Tells the server the trade is off and empties the trade containers.
    virtual void CancelTrade() = 0;

    static inline net::ComponentSlot<ITradeManager> Instance;
};

}  // namespace items
