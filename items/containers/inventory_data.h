#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "items/containers/i_player_items.h"
#include "items/containers/inventory_object.h"
#include "world/player/player_links.h"

namespace items {

// The own player's item component: its gold, the potion bar with the rule engine's three quick
// slots, and searches over the inventory. It is what the own controller asks of the items, and
// what the HUD reads of them.
class InventoryData : public engine::Component, public world::IPlayerItemLink, public IPlayerItems {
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
    bool CharacterHaveWeapon() const override;

    // What the own controller asks.
    std::optional<std::int32_t> FindItemOnInventory(const SNativeID& item) const override;
    void SetMoney(std::int64_t value) override { money = value; }
    void UpdateEquippedTurnNum(std::int32_t slot, std::uint16_t count) override;
    void DisableSkillToMove() override;
    void TradeFrameMove(float elapsed) override;
    // What the HUD reads.
    std::int64_t GetMoney() const override { return money; }
    std::size_t EquipmentSlotCount() const override;
    EquipmentSlotView EquipmentSlot(std::size_t index) const override;
    // The equipment slots' placement filters for the class of the unit on this object.
    void SetpUpEquipmentSlotRequirements();

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Start() override;
    // The bar shows the inventory's total of each potion and empties itself when none is left.
    void FixedUpdate() override;
};

}  // namespace items
