/*
 * Runs the own player's potion bar and answers item queries, working on containers that belong to
 * InstanceContainer. Awake publishes the component, OnEnable links the bar's slots to it, Start
 * sets the equipment rules, and FixedUpdate keeps the bar's amounts equal to the inventory's
 * totals. A bar slot and the rule engine's quick slot of the same index form a pair: the bar holds
 * the item, the quick slot the action. When a container or the player is absent, queries give
 * empty results and actions do nothing.
 */
#include "items/containers/inventory_data.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/trade/i_trade_manager.h"
#include "models/helpers/item_helper.h"
#include "ui/hud/i_hud_item_panels.h"
#include "world/registry/unit.h"
#include "world/skills/i_skill_hotkeys.h"

namespace items {

using ZOR::Mobile::Enumerators::ActionSlotEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::GameModels::SActionSlot;

namespace {

// Takes a pointer to the holder's member, so one lookup covers every container and the null tests
// stay in one place. The result is borrowed and fetched anew on each call, not stored.
InventoryObject* Container(std::shared_ptr<InventoryObject> InstanceContainer::*field) {
    InstanceContainer* holder = InstanceContainer::instance.get();
    return holder ? (holder->*field).get() : nullptr;
}

// The quick slot of a position, or none before the rule engine has made them.
SActionSlot* QuickSlot(std::int32_t index) {
    ILocalPlayerItems* player = ILocalPlayerItems::Instance.get();
    if (!player || index < 0)
        return nullptr;
    auto& slots = player->GetCharLogic().ActionQuickSlots;
    return static_cast<std::size_t>(index) < slots.size() ? &slots[static_cast<std::size_t>(index)]
                                                          : nullptr;
}

// Compares the two ids only, so stacks of one item match whatever their amounts.
bool SameId(const InventoryData::Item& a, const InventoryData::Item& b) {
    return a.mainId == b.mainId && a.subId == b.subId;
}

}  // namespace

// Fills only the quick slot; the bar's own slot is not touched here. The call is refused for an
// index outside 0 to MaxPotionSlot - 1, during a trade, for an item not in the inventory and for
// anything but a potion.
bool InventoryData::OnSetActionSlot(std::int32_t index, const ItemObject* definition) {
    if (index < 0 || index >= MaxPotionSlot || ui::IHudItemPanels::TradeWindowOpen() || !definition)
        return false;
    if (!FindItemOnInventory(definition->CreateItem()) || definition->type != ItemTypeEnum::Potion)
        return false;
    SActionSlot* quick = QuickSlot(index);
    if (!quick)
        return false;
    // Reset first, so nothing of the previous action stays beside the new one.
    quick->Reset();
    quick->actionEnum = ActionSlotEnum::EMACT_SLOT_DRUG;
    quick->nativeId = {static_cast<std::uint16_t>(definition->data.mainId),
                       static_cast<std::uint16_t>(definition->data.subId)};
    return true;
}

bool InventoryData::OnUseActionSlot(InventorySlot* slot) {
    if (!slot || ui::IHudItemPanels::TradeWindowOpen())
        return false;
    const ItemObject* definition = slot->GetItemObject();
    if (!definition || slot->index < 0 || slot->index >= MaxPotionSlot)
        return false;
    const SActionSlot* quick = QuickSlot(slot->index);
    if (!quick || !quick->Valid())
        return false;
    // A valid quick slot of another kind returns true without using anything; the potion checks
    // below do not apply to it.
    if (quick->actionEnum != ActionSlotEnum::EMACT_SLOT_DRUG)
        return true;
    // The bar slot holds a reference rather than the potion itself, so the inventory is searched
    // again at the moment of use.
    if (!FindItemOnInventory(slot->item) || definition->type != ItemTypeEnum::Potion)
        return false;
    ILocalPlayerItems* player = ILocalPlayerItems::Instance.get();
    return player && player->RequireInventoryDrug(*slot);
}

InventorySlot* InventoryData::FindItemOnInventory(const Item& item) const {
    InventoryObject* inventory = Container(&InstanceContainer::inventory);
    if (!inventory)
        return nullptr;
    // Returns the first match in slot order; with stacks in slots 3 and 7 it is slot 3. The
    // pointer refers into the container's slots, so do not keep it across a change to them.
    for (InventorySlot& slot : inventory->GetSlots()) {
        if (SameId(slot.item, item))
            return &slot;
    }
    return nullptr;
}

// Adds up all stacks: 20 in one slot and 5 in another give 25. Without an inventory the result is
// 0, the same as for an item that is used up.
std::int32_t InventoryData::CountTurnItem(const Item& item) const {
    const InventoryObject* inventory = Container(&InstanceContainer::inventory);
    std::int32_t count = 0;
    if (!inventory)
        return count;
    for (const InventorySlot& slot : inventory->GetSlots()) {
        if (SameId(slot.item, item))
            count += slot.amount;
    }
    return count;
}

std::optional<std::int32_t> InventoryData::FindItemOnInventory(const SNativeID& item) const {
    Item wanted;
    wanted.mainId = item.MainId;
    wanted.subId = item.SubId;
    const InventorySlot* slot = FindItemOnInventory(wanted);
    // The value is the slot's own index field, not a count of the slots passed in the search.
    return slot ? std::optional<std::int32_t>(slot->index) : std::nullopt;
}

void InventoryData::UpdateEquippedTurnNum(std::int32_t slot, std::uint16_t count) {
    if (InventoryObject* equipment = Container(&InstanceContainer::equipment))
        equipment->UpdateEquippedTurnNum(slot, count);
}

void InventoryData::DisableSkillToMove() {
    if (world::ISkillHotkeys* hotkeys = world::ISkillHotkeys::Instance.get())
        hotkeys->DisableSkillToMove();
}

void InventoryData::TradeFrameMove(float elapsed) {
    if (ITradeManager* trade = ITradeManager::Instance.get())
        trade->FrameMove(elapsed);
}

bool InventoryData::CharacterHaveWeapon() const {
    InventoryObject* equipment = Container(&InstanceContainer::equipment);
    // Equipment slot 1 is the weapon's; the character is armed when that slot holds a valid item.
    const InventorySlot* weapon = equipment ? equipment->SlotAt(1) : nullptr;
    return weapon && weapon->item.IsValidItem();
}

// Needs the unit on the same object, with its class already set, because the requirements are
// chosen by class once, at Start.
void InventoryData::SetpUpEquipmentSlotRequirements() {
    const world::Unit* unit = GetComponent<world::Unit>();
    InventoryObject* equipment = Container(&InstanceContainer::equipment);
    if (!unit || !equipment)
        return;
    try {
        const auto requirements =
            ZOR::Mobile::Helper::ItemHelper::GetEquipmentSlotRequirement(unit->charClass);
        // Requirement k belongs to equipment slot k. With fewer slots than requirements the rest
        // are dropped; surplus slots keep the rules they had.
        for (std::size_t k = 0; k < requirements.size(); ++k) {
            InventorySlot* slot = equipment->SlotAt(k);
            if (!slot)
                break;
            slot->AllowedItems = requirements[k].AllowedItems;
            slot->ItemPosition = requirements[k].ItemPositions;
            slot->ItemAttackType = requirements[k].ItemAttackTypes;
        }
    } catch (const std::exception& e) {
        // A failure is logged and not passed on, so Start completes; slots not yet reached keep
        // their earlier rules.
        engine::Log::Error("SetpUpEquipmentSlotRequirements: {}", e.what());
    }
}

std::size_t InventoryData::EquipmentSlotCount() const {
    const InventoryObject* equipment = Container(&InstanceContainer::equipment);
    return equipment ? equipment->GetSlots().size() : 0;
}

EquipmentSlotView InventoryData::EquipmentSlot(std::size_t index) const {
    const InventoryObject* equipment = Container(&InstanceContainer::equipment);
    EquipmentSlotView view;
    // An index out of range, or no equipment, gives the default view: both ids 0xFFFF and amount
    // 0.
    if (!equipment || index >= equipment->GetSlots().size())
        return view;
    const InventorySlot& slot = equipment->GetSlots()[index];
    // The cast keeps the low 16 bits, so an id of -1 would read as 0xFFFF, like the default view.
    view.mainId = static_cast<std::uint16_t>(slot.item.mainId);
    view.subId = static_cast<std::uint16_t>(slot.item.subId);
    view.amount = slot.amount;
    // front() on an empty list is undefined, and an empty list means the slot takes every type, so
    // the field stays unset.
    if (!slot.AllowedItems.empty())
        view.firstAllowedType = slot.AllowedItems.front();
    return view;
}

// Publishing happens in Awake so that both links are there before Start runs.
void InventoryData::Awake() {
    world::IPlayerItemLink::Instance.Set(this);
    IPlayerItems::Instance.Set(this);
}

void InventoryData::OnDestroy() {
    // Withdraws a link only while it still points here, so a newer component that has published
    // itself stays reachable.
    if (world::IPlayerItemLink::Instance.get() == this)
        world::IPlayerItemLink::Instance.Reset();
    if (IPlayerItems::Instance.get() == this)
        IPlayerItems::Instance.Reset();
}

void InventoryData::OnEnable() {
    if (InventoryObject* bar = Container(&InstanceContainer::inventoryHotkey)) {
        // The bar's slots belong to the holder and can outlast this component, so they are pointed
        // at the current one on each enable.
        for (InventorySlot& slot : bar->GetSlots())
            slot.inventoryData = engine::Ref<InventoryData>(this);
    }
}

void InventoryData::Start() {
    SetpUpEquipmentSlotRequirements();
}

void InventoryData::FixedUpdate() {
    InventoryObject* bar = Container(&InstanceContainer::inventoryHotkey);
    // Without a published player the bar is left alone; otherwise an inventory not yet filled
    // would count as 0 and empty the bar.
    if (!bar || !ILocalPlayerItems::Instance)
        return;
    for (std::int32_t k = 0; k < MaxPotionSlot; ++k) {
        InventorySlot* slot = bar->SlotAt(static_cast<std::size_t>(k));
        // Skips empty bar slots, which have no item to count.
        if (!slot || !slot->item.IsValidItem())
            continue;
        const std::int32_t count = CountTurnItem(slot->item);
        if (count <= 0) {
            // The last potion is gone, so the bar slot and its quick slot are cleared together;
            // clearing just one would leave an action without an item, or the reverse.
            slot->UpdateSlot(Item(), 0, InventorySlot::NoReference);
            if (SActionSlot* quick = QuickSlot(k))
                quick->Reset();
        } else {
            // Only the amount changes here: after one of 25 potions is drunk, the next step shows
            // 24.
            slot->UpdateTurnNum(count);
        }
    }
}

}  // namespace items
