#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "items/containers/inventory_object.h"

namespace items {

// The own player's item component: its gold, the potion bar with the rule engine's three quick
// slots, and searches over the inventory.
class InventoryData : public engine::Component {
public:
    using Item = ZOR::Mobile::GameEntitiesDTM::Item;
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;

    static constexpr std::int32_t MaxPotionSlot = 3;

    std::int64_t money = 0;

    // Registers a potion in quick slot `index`.
    bool OnSetActionSlot(std::int32_t index, const ItemObject* definition);
    // Uses the potion of a bar slot.
    bool OnUseActionSlot(InventorySlot* slot);
    // The first inventory slot holding that item, or none.
    InventorySlot* FindItemOnInventory(const Item& item) const;
    // The amount of that item over all inventory slots.
    std::int32_t CountTurnItem(const Item& item) const;
    bool CharacterHaveWeapon() const;
    // The equipment slots' placement filters for the class of the unit on this object.
    void SetpUpEquipmentSlotRequirements();

    void OnEnable() override;
    void Start() override;
    // The bar shows the inventory's total of each potion and empties itself when none is left.
    void FixedUpdate() override;
};

}  // namespace items
