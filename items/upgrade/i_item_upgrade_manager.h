#pragma once

#include "items/containers/inventory_object.h"
#include "net/component_slot.h"

namespace items {

// The upgrade window as the item panels see it.
class IItemUpgradeManager {
public:
    virtual ~IItemUpgradeManager() = default;
    // Registers an inventory item or a refine dropped onto an upgrade slot.
    virtual void GrindingRegisterItem(InventorySlot& source, InventorySlot& target) = 0;

    static inline net::ComponentSlot<IItemUpgradeManager> Instance;
};

}  // namespace items
