/*
 * Follows item changes from the server into the containers, the locker channels and the character
 * record. Most tests send one change through PlayerEquipment::UpdateItemSlot, or two through
 * OnItemSlotUpdate, and then compare the places that should and should not have been written. The
 * later tests cover the containers themselves: clearing, copying, filling from a shop, placement
 * filters and the local exchange. Indexes beyond a container must be logged and change nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/containers/player_equipment.h"
#include "tests/client/items/containers/items_fixture.h"

namespace {

using items::InterfaceType;
using items::PlayerEquipment;
using ZOR::Mobile::Enumerators::ActStateEnums;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;

class SlotUpdates : public fixtures::Items {
protected:
    // Counts the after events of a slot.
    int Watch(items::InventorySlot& slot) {
        // Register after filling the slot with Put, so that the setup is not counted.
        slot.onAfterUpdated.Add([this](items::InventorySlot&) { ++events; });
        return 0;
    }
    int events = 0;
};

// Where one update lands: container × channel × open tab.
struct UpdateRow {
    const char* name;
    ItemSlotTypeEnum type;
    std::uint8_t channel;
    // Locker tab on show while the update arrives; it decides whether the view is written as well.
    std::uint8_t openTab;
    // Written: the named container (none for ignored types), the channel copy, the view.
    const char* container;
    int channelWritten;  // -1: no channel copy written
    // True where the update is for the open tab, so the locker view has to change along with the
    // channel copy.
    bool viewWritten;
};

class UpdateTable : public SlotUpdates, public ::testing::WithParamInterface<UpdateRow> {};

TEST_P(UpdateTable, LandsWhereItBelongs) {
    const UpdateRow& row = GetParam();
    // The tab must be set before the update, as the view is chosen while the update runs.
    locker->tab = row.openTab;
    PlayerEquipment::UpdateItemSlot(row.type, 5, Item(Instance(Potion, 7)), 7, row.channel);
    const std::pair<const char*, items::InventoryObject*> named[] = {
        {"inventory", holder->inventory.get()},
        {"equipment", holder->equipment.get()},
        {"inventoryTrade", holder->inventoryTrade.get()},
        {"inventoryTradeClient", holder->inventoryTradeClient.get()},
        {"inventoryHotkey", holder->inventoryHotkey.get()},
        {"inventoryNPC", holder->inventoryNPC.get()},
        {"inventoryVend", holder->inventoryVend.get()}};
    for (const auto& [name, container] : named) {
        const bool expected = std::string(name) == row.container;
        EXPECT_EQ(container->GetSlots()[5].amount, expected ? 7 : 0) << name;
    }
    // The upgrade container has two slots only.
    EXPECT_EQ(holder->itemUpgrade->GetSlots()[1].amount, 0);
    // Looks at all five channels, so an update that lands in the wrong one fails too.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(own->channels[static_cast<std::size_t>(k)]->GetSlots()[5].amount,
                  k == row.channelWritten ? 7 : 0)
            << "channel " << k;
    EXPECT_EQ(holder->locker->GetSlots()[5].amount, row.viewWritten ? 7 : 0);
}

// Channel 2 with tab 2 open writes copy and view; with tab 0 open it writes the copy alone.
// Channel 5 lies past the last copy, so nothing is written even though tab 5 is set as open. The
// inventory row has channel and tab at 3 and must still leave the locker untouched.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateTable,
    ::testing::Values(
        UpdateRow{"Inventory", ItemSlotTypeEnum::Inventory, 3, 3, "inventory", -1, false},
        UpdateRow{"Equipment", ItemSlotTypeEnum::Equipment, 0, 0, "equipment", -1, false},
        UpdateRow{"Trade", ItemSlotTypeEnum::Trade, 0, 0, "inventoryTrade", -1, false},
        UpdateRow{"TradeClient", ItemSlotTypeEnum::TradeClient, 0, 0, "inventoryTradeClient", -1,
                  false},
        UpdateRow{"LockerOpenTab", ItemSlotTypeEnum::Locker, 2, 2, "", 2, true},
        UpdateRow{"LockerOtherTab", ItemSlotTypeEnum::Locker, 2, 0, "", 2, false},
        UpdateRow{"LockerChannel0", ItemSlotTypeEnum::Locker, 0, 0, "", 0, true},
        UpdateRow{"LockerChannel5", ItemSlotTypeEnum::Locker, 5, 5, "", -1, false},
        UpdateRow{"Hotkey", ItemSlotTypeEnum::InventoryHotkey, 0, 0, "", -1, false},
        UpdateRow{"Npc", ItemSlotTypeEnum::Npc, 0, 0, "", -1, false},
        UpdateRow{"Vend", ItemSlotTypeEnum::Vend, 0, 0, "", -1, false},
        UpdateRow{"Chest", ItemSlotTypeEnum::Chest, 0, 0, "", -1, false},
        UpdateRow{"LockerGuild", ItemSlotTypeEnum::LockerGuild, 0, 0, "", -1, false},
        UpdateRow{"Beyond", static_cast<ItemSlotTypeEnum>(40), 0, 0, "", -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotUpdates, UpgradeSlotsAndOutOfRangeIndexes) {
    // Index 1 is the last of the two upgrade slots, index 2 below the first one outside.
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::ItemUpgrade, 1, Item(Instance(Sword)), 1, 0);
    EXPECT_EQ(holder->itemUpgrade->GetSlots()[1].amount, 1);
    // Past the end of each container: logged, nothing written, no crash.
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::ItemUpgrade, 2, Item(Instance(Sword)), 1, 0);
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Equipment, 7, Item(Instance(Sword)), 1, 0);
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Inventory, 200, Item(Instance(Sword)), 1, 0);
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Locker, 30, Item(Instance(Sword)), 1, 0);
    // The record must not grow to make room for an index that its container refused.
    EXPECT_EQ(own->logic.CharData->EquippedItemsData.size(), 7u);
    EXPECT_EQ(own->logic.CharData->InventoryItemsData.size(), 24u);
    EXPECT_TRUE(log.Contains("outside container"));
}

TEST_F(SlotUpdates, TheCharacterRecordFollowsAndKeepsItsLength) {
    auto instance = Instance(Potion, 9);
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Inventory, 3, Item(instance), 9, 0);
    auto& inventory = own->logic.CharData->InventoryItemsData;
    // Compares pointers: the record shares the very instance that came with the update, it does
    // not get a copy.
    ASSERT_EQ(inventory[3], instance);
    // Instance leaves the definition unset, so the update has looked it up in the table by id.
    EXPECT_EQ(inventory[3]->Item, table->GetItemObject(Potion, 0));
    // Emptying slot 3 puts an instance with an invalid id into the record, not a null pointer, and
    // does not erase the entry. Erasing it would move later items to wrong positions, because the
    // position is the slot.
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Inventory, 3, Item(), 0, 0);
    ASSERT_EQ(inventory.size(), 24u);
    ASSERT_NE(inventory[3], nullptr);
    EXPECT_FALSE(inventory[3]->Id.IsValidNativeID());
    // A record shorter than the container: the slot is written, the record left alone.
    own->logic.CharData->EquippedItemsData.resize(2);
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Equipment, 4, Item(Instance(Robe)), 1, 0);
    EXPECT_EQ(holder->equipment->GetSlots()[4].amount, 1);
    EXPECT_EQ(own->logic.CharData->EquippedItemsData.size(), 2u);
}

TEST_F(SlotUpdates, OnlyAWeaponChangeInBattleStanceGoesToPeace) {
    // Slot 1 holds the weapon. The own player is not in peace mode yet, so the change has to call
    // OnAttackIdle once.
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Equipment, 1, Item(Instance(Sword)), 1, 0);
    EXPECT_EQ(panels->calls, std::vector<std::string>{"OnAttackIdle"});
    panels->calls.clear();
    // Still in battle stance, but slot 3 is not the weapon slot, so no call may follow.
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Equipment, 3, Item(Instance(Robe)), 1, 0);
    // Now the weapon slot changes, but the player is already at peace; taking the weapon off makes
    // no call either.
    own->actState = static_cast<std::int32_t>(ActStateEnums::EM_ACT_PEACEMODE);
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Equipment, 1, Item(), 0, 0);
    EXPECT_TRUE(panels->calls.empty());
}

TEST_F(SlotUpdates, EveryUpdateRaisesBeforeAndAfter) {
    // Each handler notes the amount it sees: the before event still finds 0, the after event finds
    // the new 4, which fixes the order of event and write.
    std::vector<std::string> seen;
    auto& slot = holder->inventory->GetSlots()[2];
    slot.onBeforeUpdated.Add(
        [&](items::InventorySlot& s) { seen.push_back("before " + std::to_string(s.amount)); });
    slot.onAfterUpdated.Add(
        [&](items::InventorySlot& s) { seen.push_back("after " + std::to_string(s.amount)); });
    PlayerEquipment::UpdateItemSlot(ItemSlotTypeEnum::Inventory, 2, Item(Instance(Potion, 4)), 4,
                                    0);
    EXPECT_EQ(seen, (std::vector<std::string>{"before 0", "after 4"}));
}

TEST_F(SlotUpdates, TwoSlotMessageCountsSinglesAsOneAndEmptiesUnknownItems) {
    ZOR::Mobile::Server::Shared::Models::Responses::ItemSlotUpdateResponse m;
    ZOR::Mobile::GameModels::Item::ItemSlot first;
    first.Index = 1;
    // The count of 5 is wrong on purpose: the sword does not stack, so slot and instance must both
    // end up at 1.
    first.ItemInfo = *Instance(Sword, 5);
    ZOR::Mobile::GameModels::Item::ItemSlot second;
    second.Index = 8;
    // Item 77 is not in the table. The potions already in slot 8 must go, so that an unknown item
    // does not leave old contents behind.
    second.ItemInfo = *Instance(77, 3);
    m.ItemSlot1 = first;
    m.ItemSlotTypeEnum1 = ItemSlotTypeEnum::Equipment;
    m.ItemSlot2 = second;
    m.ItemSlotTypeEnum2 = ItemSlotTypeEnum::Inventory;
    Put(*holder->inventory, 8, Potion, 3);
    PlayerEquipment::OnItemSlotUpdate(m);
    const auto& weapon = holder->equipment->GetSlots()[1];
    EXPECT_EQ(weapon.amount, 1);
    ASSERT_NE(weapon.item.ItemInfo, nullptr);
    EXPECT_EQ(weapon.item.ItemInfo->TurnNum, 1);
    const auto& emptied = holder->inventory->GetSlots()[8];
    EXPECT_FALSE(emptied.item.IsValidItem());
    // The item is gone but the amount reads 1, so test a slot for emptiness by its item and not by
    // its amount.
    EXPECT_EQ(emptied.amount, 1);
}

TEST_F(SlotUpdates, ClearingRaisesNoEvent) {
    auto& slot = Put(*holder->inventory, 0, Potion, 3);
    // Watching begins after Put, so a count of 0 can be put down to Clear.
    Watch(slot);
    holder->inventory->Clear();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(slot.amount, 0);
}

TEST_F(SlotUpdates, AssignedCopiesOwnTheirSlotsAndInstances) {
    auto& original = Put(*holder->locker, 4, Potion, 10);
    // A value other than the default, to show that Assign carries the reference along.
    holder->locker->GetSlots()[4].referenceIndex = 7;
    items::InventoryObject copy;
    copy.Assign(*holder->locker);
    ASSERT_EQ(copy.GetSlots().size(), 24u);
    EXPECT_EQ(copy.type, InterfaceType::Locker);
    auto& mirrored = copy.GetSlots()[4];
    EXPECT_EQ(mirrored.amount, 10);
    EXPECT_EQ(mirrored.index, 4);
    EXPECT_EQ(mirrored.referenceIndex, 7);
    ASSERT_NE(mirrored.item.ItemInfo, nullptr);
    // The contents are equal but the instance is a new object; a shared one would let the count of
    // 99 below reach the locker's item.
    EXPECT_NE(mirrored.item.ItemInfo, original.item.ItemInfo);
    mirrored.item.ItemInfo->TurnNum = 99;
    mirrored.UpdateTurnNum(1);
    EXPECT_EQ(original.item.ItemInfo->TurnNum, 10);
    EXPECT_EQ(original.amount, 10);
    // Two tabs made from the same locker never share slots either.
    own->channels[0]->GetSlots()[4].UpdateTurnNum(3);
    EXPECT_EQ(own->channels[1]->GetSlots()[4].amount, 0);
    // A shop slot's item carries no instance; its id survives the copy.
    auto& shopSlot = holder->inventoryNPC->GetSlots()[0];
    // CreateItem builds the item from its definition alone, which leaves ItemInfo null. Assign has
    // to cope with that and keep the null.
    shopSlot.UpdateSlot(table->GetItemObject(Arrow, 0)->CreateItem(), 50, 0);
    items::InventoryObject shop;
    shop.Assign(*holder->inventoryNPC);
    EXPECT_EQ(shop.GetSlots()[0].item.mainId, Arrow);
    EXPECT_EQ(shop.GetSlots()[0].item.ItemInfo, nullptr);
}

TEST_F(SlotUpdates, ShopFillTakesTheFirst48AndEmptiesTheRest) {
    ZOR::Mobile::GameModels::CrowSaleObject shop;
    // Even entries are potions and odd ones arrows, and 50 of them are two more than the shop
    // container holds.
    for (int k = 0; k < 50; ++k) {
        ZOR::Mobile::GameModels::NpcInventory entry;
        entry.itemId = {static_cast<std::uint16_t>(k % 2 ? Arrow : Potion), 0};
        shop.npcInventory.push_back(entry);
    }
    // Replaces a potion with an unknown id, so slot 2 must come out empty while its neighbours are
    // filled.
    shop.npcInventory[2].itemId = {77, 0};
    holder->inventoryNPC->LoadByte(&shop);
    // Kept as a reference, so the checks after the later loads see the new contents.
    const auto& slots = holder->inventoryNPC->GetSlots();
    EXPECT_EQ(slots[0].item.mainId, Potion);
    EXPECT_EQ(slots[0].amount, 1);
    EXPECT_EQ(slots[1].amount, 50);  // arrows come by their volume
    EXPECT_EQ(slots[1].index, 1);
    EXPECT_EQ(slots[1].item.ItemInfo, nullptr);
    EXPECT_FALSE(slots[2].item.IsValidItem());
    EXPECT_EQ(slots[2].amount, 1);
    EXPECT_EQ(slots[2].referenceIndex, 255);
    // Slot 47 held arrows from the first load. With three entries left it has to be emptied, or
    // goods of the previous shop would stay on offer.
    shop.npcInventory.resize(3);
    holder->inventoryNPC->LoadByte(&shop);
    EXPECT_FALSE(slots[47].item.IsValidItem());
    EXPECT_EQ(slots[47].amount, 1);
    // A null shop leaves the slots as they were, so the potion in slot 0 is still there.
    holder->inventoryNPC->LoadByte(nullptr);
    EXPECT_EQ(slots[0].item.mainId, Potion);
}

TEST_F(SlotUpdates, PlacementRuleNeedsAllThreeFilters) {
    WriteEquipmentFilters();
    auto& weaponSlot = holder->equipment->GetSlots()[1];
    // No item fits everywhere, which is what lets a weapon be moved into an empty slot.
    EXPECT_TRUE(weaponSlot.CanPlaceInSlot(nullptr));
    EXPECT_TRUE(weaponSlot.CanPlaceInSlot(table->GetItemObject(Sword, 0)));
    EXPECT_FALSE(weaponSlot.CanPlaceInSlot(table->GetItemObject(Robe, 0)));
    // A definition with both ids at -1 counts as no item, just like the null pointer above.
    ItemObject unset;
    unset.data.mainId = -1;
    unset.data.subId = -1;
    EXPECT_TRUE(weaponSlot.CanPlaceInSlot(&unset));
    // The robe was refused a moment ago; emptying this one list is enough to let it in.
    weaponSlot.ItemAttackType.clear();
    EXPECT_TRUE(weaponSlot.CanPlaceInSlot(table->GetItemObject(Robe, 0)));
    // Inventory slots carry no filters, so they accept any item of the table.
    EXPECT_TRUE(holder->inventory->GetSlots()[0].CanPlaceInSlot(table->GetItemObject(Robe, 0)));
}

TEST_F(SlotUpdates, LocalExchangeAndTheEquippedStackCount) {
    WriteEquipmentFilters();
    auto& bar0 = Put(*holder->inventoryHotkey, 0, Potion, 4);
    auto& bar1 = holder->inventoryHotkey->GetSlots()[1];
    // Exchanges the two slots on the client and sends no request: the bar has no counterpart to be
    // changed on the server here.
    holder->inventoryHotkey->GetItems(bar0, bar1);
    EXPECT_FALSE(bar0.item.IsValidItem());
    EXPECT_EQ(bar1.item.mainId, Potion);
    EXPECT_EQ(bar1.amount, 4);
    EXPECT_TRUE(sink->sent.empty());
    // The weapon slot does not take a potion: nothing moves.
    holder->inventoryHotkey->GetItems(bar1, holder->equipment->GetSlots()[1]);
    EXPECT_EQ(bar1.amount, 4);

    auto& arrows = Put(*holder->equipment, 2, Arrow, 80);
    Watch(arrows);
    holder->equipment->UpdateEquippedTurnNum(2, 79);
    // Equipment has seven slots, so 9 is past the end and -1 before the start. Neither may write
    // or raise an event, which leaves the single event of the valid call.
    holder->equipment->UpdateEquippedTurnNum(9, 1);
    holder->equipment->UpdateEquippedTurnNum(-1, 1);
    EXPECT_EQ(arrows.amount, 79);
    EXPECT_EQ(events, 1);
}

}  // namespace
