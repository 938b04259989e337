#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "items/containers/inventory_object.h"

namespace items {

// The shop's actions on slots: buying from the NPC being talked to, selling to it and reading
// a skill scroll. Sets itself on the shop's and the inventory's slots when it starts.
class NpcInteractControl : public engine::Component {
public:
    void Start() override;

    void OnBuyItemFromNpc(InventorySlot& slot, std::uint16_t amount);
    void OnSellItemFromNpc(InventorySlot& slot);
    void OnUseScroll(InventorySlot& slot);
};

}  // namespace items
