#pragma once

#include <cstdint>
#include <string>

#include "items/containers/inventory_object.h"
#include "net/component_slot.h"

namespace items {

// One side of a trade as the handlers see it until the trade issue brings `Trade`.
class ITradeSide {
public:
    virtual ~ITradeSide() = default;
    virtual void SetMoney(std::int64_t money) = 0;
    // The side's 12 item slots.
    virtual InventoryObject* tradeBox() = 0;
    virtual void SetLock() = 0;
    virtual void ReSetLock() = 0;
    virtual void SetAgree() = 0;
    virtual void ReSetAgree() = 0;
};

// The trade window as the handlers and the HUD see it until the trade issue brings it.
class ITradeManager {
public:
    virtual ~ITradeManager() = default;
    virtual void SetTradeInfo(const std::string& name, std::uint16_t id) = 0;
    virtual bool StartTrade(std::uint16_t id) = 0;
    virtual void ResetData() = 0;
    // Clears both agreements and restarts the agree block.
    virtual void BlockAgree() = 0;
    virtual ITradeSide& myTrade() = 0;
    virtual ITradeSide& targetTrade() = 0;
    // Tells the server the trade is off and empties the trade containers.
    virtual void CancelTrade() = 0;

    static inline net::ComponentSlot<ITradeManager> Instance;
};

}  // namespace items
