/*
 * Writes the server's item slot updates into the local containers and keeps the character record
 * in step with them. OnItemSlotUpdate has SlotItem turn a reported slot into an item and an
 * amount, and UpdateItemSlot stores them in the container that the type names. Inventory and
 * equipment changes also go into the record's lists, after which the derived values are computed
 * again. Locker changes go to the stored copy of their channel and reach the locker on show when
 * its tab matches.
 */
#include "items/containers/player_equipment.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/locker/i_locker_storage_manager.h"
#include "models/constants/game_define.h"
#include "models/definitions/item_scpt_table.h"
#include "ui/hud/i_hud_item_panels.h"

namespace items {

using ZOR::Mobile::Enumerators::ActStateEnums;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ItemSlotTypeEnum = PlayerEquipment::ItemSlotTypeEnum;

namespace {

// Index in the equipment container; a change there outside peace mode is passed on to the HUD.
constexpr std::uint8_t WeaponSlot = 1;

// A missing container gives null silently, while a bad index in an existing container also logs a
// warning. Callers must test the result in both cases.
InventorySlot* SlotOf(const std::shared_ptr<InventoryObject>& container, std::uint8_t index,
                      ItemSlotTypeEnum type) {
    InventorySlot* slot = container ? container->SlotAt(index) : nullptr;
    if (!slot && container)
        engine::Log::Warning("Slot update: index {} is outside container {}; ignored.", index,
                             static_cast<int>(type));
    return slot;
}

// Writes the item's instance into the record's list at `index` and recomputes the derived
// values; the list keeps its length.
void WriteRecord(
    ILocalPlayerItems& player,
    std::vector<std::shared_ptr<ItemInfo>> ZOR::Mobile::GameModels::DTM::CharData::*list,
    std::uint8_t index, const PlayerEquipment::Item& item) {
    // The member pointer picks the inventory or the equipment list, so one routine serves both.
    // Derived values are stale after this write until Recompute runs.
    auto& entries = (*player.GetCharLogic().CharData).*list;
    if (index >= entries.size()) {
        engine::Log::Warning("Slot update: index {} is outside the character record's {} items.",
                             index, entries.size());
        return;
    }
    if (item.IsValidItem() && item.ItemInfo) {
        // The instance's definition is looked up by its id before the instance enters the record,
        // so the recomputation that follows finds it set.
        item.ItemInfo->Item = player.GetItemData(item.ItemInfo->Id);
        entries[index] = item.ItemInfo;
    } else {
        // A cleared position gets a blank instance rather than a null pointer, which keeps the
        // positions of the other entries unchanged.
        entries[index] = std::make_shared<ItemInfo>();
    }
}

// A standard exception is logged and goes no further. The slot and the record keep the new item in
// that case, since both were written before this call.
void Recompute(ILocalPlayerItems& player) {
    try {
        player.GetCharLogic().InitializeData(false, false, 1.0f, true);
    } catch (const std::exception& e) {
        engine::Log::Error("Slot update: {}", e.what());
    }
}

}  // namespace

void PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum type, std::uint8_t index, Item item,
                                     std::int32_t stack, std::uint8_t channel) {
    InstanceContainer* holder = InstanceContainer::instance.get();
    if (!holder)
        return;
    ILocalPlayerItems* player = ILocalPlayerItems::Instance.get();
    using CharData = ZOR::Mobile::GameModels::DTM::CharData;
    switch (type) {
        case ItemSlotTypeEnum::Inventory: {
            InventorySlot* slot = SlotOf(holder->inventory, index, type);
            if (!slot)
                return;
            // The item is passed without a move because WriteRecord still needs it. The slot is
            // looked up first, so an index outside the container leaves the record untouched as
            // well.
            slot->UpdateSlot(item, stack, InventorySlot::NoReference);
            if (player) {
                WriteRecord(*player, &CharData::InventoryItemsData, index, item);
                Recompute(*player);
            }
            return;
        }
        case ItemSlotTypeEnum::Equipment: {
            InventorySlot* slot = SlotOf(holder->equipment, index, type);
            if (!slot)
                return;
            slot->UpdateSlot(item, stack, InventorySlot::NoReference);
            if (!player)
                return;
            WriteRecord(*player, &CharData::EquippedItemsData, index, item);
            // Runs for a removed weapon too, as the item itself is not tested. At this point the
            // record holds the new item but the derived values are still the old ones.
            if (index == WeaponSlot && !player->IsState(ActStateEnums::EM_ACT_PEACEMODE)) {
                if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
                    hub->OnAttackIdle();
            }
            Recompute(*player);
            return;
        }
        case ItemSlotTypeEnum::Trade:
            // The trade and upgrade containers have no list in the record, so the slot is the
            // item's last stop and it can be moved.
            if (InventorySlot* slot = SlotOf(holder->inventoryTrade, index, type))
                slot->UpdateSlot(std::move(item), stack, InventorySlot::NoReference);
            return;
        case ItemSlotTypeEnum::TradeClient:
            if (InventorySlot* slot = SlotOf(holder->inventoryTradeClient, index, type))
                slot->UpdateSlot(std::move(item), stack, InventorySlot::NoReference);
            return;
        case ItemSlotTypeEnum::ItemUpgrade:
            if (InventorySlot* slot = SlotOf(holder->itemUpgrade, index, type))
                slot->UpdateSlot(std::move(item), stack, InventorySlot::NoReference);
            return;
        case ItemSlotTypeEnum::Locker: {
            if (!player)
                return;
            auto& channels = player->storageChannels();
            // The channel must pass both limits before it is used as an index: the fixed maximum
            // and the number of channels the player really has.
            if (channel >= ZOR::Mobile::Constants::GameDefine::MaxStorageChannel ||
                channel >= channels.size()) {
                engine::Log::Warning("Slot update: locker channel {} does not exist; ignored.",
                                     channel);
                return;
            }
            InventorySlot* copy = SlotOf(channels[channel], index, type);
            if (!copy)
                return;
            copy->UpdateSlot(item, stack, InventorySlot::NoReference);
            const ILockerStorageManager* locker = ILockerStorageManager::Instance.get();
            // The stored copy is updated whichever tab is open. An update for channel 2 while tab
            // 0 is on show changes channels[2] and leaves the visible locker alone.
            if (locker && locker->tabIndex() == channel) {
                if (InventorySlot* view = SlotOf(holder->locker, index, type))
                    view->UpdateSlot(std::move(item), stack, InventorySlot::NoReference);
            }
            return;
        }
        default:
            return;
    }
}

std::pair<PlayerEquipment::Item, std::int32_t> PlayerEquipment::SlotItem(
    const ZOR::Mobile::GameModels::Item::ItemSlot& slot, std::int32_t missingAmount) {
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    const auto* definition = table && slot.ItemInfo ? table->GetItemObject(slot.ItemInfo->Id.MainId,
                                                                           slot.ItemInfo->Id.SubId)
                                                    : nullptr;
    // An item without a known definition comes back empty, with the amount chosen by the caller.
    if (!definition)
        return {Item(), missingAmount};
    // Works on a copy, so setting the count below does not alter the response. An item that does
    // not pile is forced to 1: a TurnNum of 57 gives amount 1, while a pile of 57 keeps 57.
    auto info = std::make_shared<ItemInfo>(*slot.ItemInfo);
    if (!definition->ISPILE())
        info->TurnNum = 1;
    // Read before the return, because info is moved into the item there.
    const std::int32_t amount = info->TurnNum;
    return {Item(std::move(info)), amount};
}

void PlayerEquipment::OnItemSlotUpdate(
    const ZOR::Mobile::Server::Shared::Models::Responses::ItemSlotUpdateResponse& response) {
    const std::pair<const std::optional<ZOR::Mobile::GameModels::Item::ItemSlot>*, ItemSlotTypeEnum>
        slots[] = {{&response.ItemSlot1, response.ItemSlotTypeEnum1},
                   {&response.ItemSlot2, response.ItemSlotTypeEnum2}};
    for (const auto& [slot, type] : slots) {
        // An absent slot means no change. A slot that is present but has no known item is
        // different: it empties the container slot and sets its amount to 1.
        if (!*slot)
            continue;
        auto [item, amount] = SlotItem(**slot, 1);
        // Slot 1 is applied in full before slot 2, and both use the response's one channel, which
        // matters for locker slots alone.
        UpdateItemSlot(type, (*slot)->Index, std::move(item), amount, response.Channel);
    }
}

}  // namespace items
