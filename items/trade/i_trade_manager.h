#pragma once

#include <cstdint>
#include <string>

#include "items/containers/inventory_object.h"
#include "net/component_slot.h"

namespace items {

// One side of a trade as the handlers see it.
class ITradeSide {
public:
    virtual ~ITradeSide() = default;
    virtual void SetMoney(std::int64_t money) = 0;
    // The side's 12 item slots.
    virtual InventoryObject* tradeBox() = 0;
    virtual void SetLock() = 0;
    virtual void ReSetLock() = 0;
    // Agrees only when the side is locked and its agree block has run out; tells whether it did.
    virtual bool SetAgree() = 0;
    virtual void ReSetAgree() = 0;
    // The player id of this side; 0xFFFF while no trade is open.
    virtual std::uint16_t GetTarget() const = 0;
};

// The trade window as the handlers, the item panels and the HUD see it.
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
    // Tells the server the trade is off, open trade or not.
    virtual void CancelTrade() = 0;
    // The agree countdowns, once per physics step.
    virtual void FrameMove(float elapsed) = 0;
    // The item panels' entry points: offer an inventory item, withdraw an offered one, and
    // whether an inventory slot is on offer.
    virtual bool MoveItemToTrade(InventorySlot& source, InventorySlot& target) = 0;
    virtual bool RemoveItem(InventorySlot& slot) = 0;
    virtual bool IsItemInTradeBox(const InventorySlot& slot) const = 0;

    static inline net::ComponentSlot<ITradeManager> Instance;
};

}  // namespace items
