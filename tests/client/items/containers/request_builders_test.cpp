/*
 * Checks which item actions lead to a server request and what that request carries. Each group has
 * a row type, a parameterized fixture and a table of rows; the test body sets up trade, locker and
 * map state from the row, calls one container or slot method and looks into the recording sink. A
 * refused action must leave the sink empty, and a sent one must carry the expected indexes, slot
 * types and locker channel. Containers are changed through Put, since the methods under test ask
 * the server for a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "items/containers/inventory_object.h"
#include "tests/client/items/containers/items_fixture.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using items::InterfaceType;
using items::InventorySlot;
// Short names for the row tables, which stand at namespace scope and so outside the fixture class.
constexpr int Potion = fixtures::Items::Potion, Arrow = fixtures::Items::Arrow,
              Bound = fixtures::Items::Bound, QBox = fixtures::Items::QBox;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;

class RequestBuilders : public fixtures::Items {
protected:
    // Without the filters the equipment slots would take a potion or a robe, and the rows about
    // wrong slots would send.
    RequestBuilders() { WriteEquipmentFilters(); }
    items::InventoryObject& inventory() { return *holder->inventory; }
    items::InventoryObject& equipment() { return *holder->equipment; }
    items::InventoryObject& lockerView() { return *holder->locker; }
};

// ---- SwapItems ----

struct SwapRow {
    const char* name;
    // Runs after the three standard items are in place and before the swap, so it can override
    // their definitions, the player or the open panels.
    std::function<void(RequestBuilders&)> arrange;
    InterfaceType from;
    int fromIndex;
    InterfaceType to;
    int toIndex;
    // False means that nothing at all may reach the sink; the request fields are then not looked
    // at.
    bool sends;
};

// Joins the item fixture with the row parameter, so GoogleTest builds fresh containers and a fresh
// sink for every row.
class SwapTable : public RequestBuilders, public ::testing::WithParamInterface<SwapRow> {};

items::InventoryObject& ContainerOf(items::InstanceContainer& holder, InterfaceType type) {
    switch (type) {
        case InterfaceType::Equipment:
            return *holder.equipment;
        case InterfaceType::Locker:
            return *holder.locker;
        case InterfaceType::Trade:
            return *holder.inventoryTrade;
        case InterfaceType::ItemUpgrade:
            return *holder.itemUpgrade;
        case InterfaceType::Npc:
            return *holder.inventoryNPC;
        default:
            // Types without a case of their own end up at the inventory, so a row that uses
            // another container needs its case added above first.
            return *holder.inventory;
    }
}

TEST_P(SwapTable, SendsOrRefuses) {
    const SwapRow& row = GetParam();
    // The rows count on this layout: sword in slot 0, five potions in slot 1, robe in slot 2, the
    // other inventory slots empty.
    Put(inventory(), 0, Sword);
    Put(inventory(), 1, Potion, 5);
    Put(inventory(), 2, Robe);
    row.arrange(*this);
    auto& s1 = ContainerOf(*holder, row.from).GetSlots()[static_cast<std::size_t>(row.fromIndex)];
    auto& s2 = ContainerOf(*holder, row.to).GetSlots()[static_cast<std::size_t>(row.toIndex)];
    // The call is made on the inventory even when the source is an equipment slot; the request
    // takes its two types from the slots themselves.
    inventory().SwapItems(s1, s2);
    if (!row.sends) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    const auto* request = sink->Only<ItemSlotUpdateRequest>();
    // Stops the test here, as the checks below read through the pointer.
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Index1, row.fromIndex);
    // The cast works because InterfaceType and ItemSlotTypeEnum share their numbers for the
    // containers used in these rows.
    EXPECT_EQ(request->ItemSlotTypeEnum1, static_cast<ItemSlotTypeEnum>(row.from));
    EXPECT_EQ(request->Index2, row.toIndex);
    EXPECT_EQ(request->ItemSlotTypeEnum2, static_cast<ItemSlotTypeEnum>(row.to));
}

// For rows that need no more than the standard items.
void Nothing(RequestBuilders&) {}

// Most refusing rows differ from a sending one in a single condition, so a failure points at one
// rule. WeaponIntoItsSlot is the sending counterpart for the class, level and stat rows.
INSTANTIATE_TEST_SUITE_P(
    Rows, SwapTable,
    ::testing::Values(
        SwapRow{"InventoryToInventory", Nothing, InterfaceType::Inventory, 1,
                InterfaceType::Inventory, 5, true},
        SwapRow{"WeaponIntoItsSlot", Nothing, InterfaceType::Inventory, 0, InterfaceType::Equipment,
                1, true},
        SwapRow{"SameSlot", Nothing, InterfaceType::Inventory, 1, InterfaceType::Inventory, 1,
                false},
        SwapRow{"EmptySource", Nothing, InterfaceType::Inventory, 7, InterfaceType::Inventory, 1,
                false},
        SwapRow{"PotionIntoWeaponSlot", Nothing, InterfaceType::Inventory, 1,
                InterfaceType::Equipment, 1, false},
        SwapRow{"WeaponIntoHeadSlot", Nothing, InterfaceType::Inventory, 0,
                InterfaceType::Equipment, 0, false},
        SwapRow{"TradeOpen", [](RequestBuilders& t) { t.panels->tradeOpen = true; },
                InterfaceType::Inventory, 1, InterfaceType::Inventory, 5, false},
        SwapRow{"IntoLocker", Nothing, InterfaceType::Inventory, 1, InterfaceType::Locker, 0,
                false},
        SwapRow{"IntoUpgrade", Nothing, InterfaceType::Inventory, 1, InterfaceType::ItemUpgrade, 0,
                false},
        SwapRow{"WrongClass",
                [](RequestBuilders& t) {
                    // The slot filters were written for the brawler in the constructor and still
                    // accept the sword, so the refusal has to come from the sword's own class
                    // requirement.
                    t.own->logic.CharData->Class =
                        fixtures::Items::CharacterClassEnum::SwordsmanMale;
                },
                InterfaceType::Inventory, 0, InterfaceType::Equipment, 1, false},
        SwapRow{"BelowRequiredLevel", [](RequestBuilders& t) { t.own->logic.CharData->Level = 4; },
                InterfaceType::Inventory, 0, InterfaceType::Equipment, 1, false},
        SwapRow{"AboveMaximumLevel",
                [](RequestBuilders& t) {
                    // The player is level 10, one above the maximum of 9. ItemObjects[1] is the
                    // sword, the second definition in the table.
                    t.table->database->ItemObjects[1]->requiredLevel = {5, 9};
                },
                InterfaceType::Inventory, 0, InterfaceType::Equipment, 1, false},
        SwapRow{"AtMaximumLevel",
                [](RequestBuilders& t) {
                    // Both limits are inclusive at the top: level 10 against a maximum of 10 still
                    // sends.
                    t.table->database->ItemObjects[1]->requiredLevel = {5, 10};
                },
                InterfaceType::Inventory, 0, InterfaceType::Equipment, 1, true},
        SwapRow{"TooLowStats",
                [](RequestBuilders& t) {
                    t.table->database->ItemObjects[1]->requiredStats.Str = 30;
                    // The sum of the stats is compared, and 29 misses the required 30 by one.
                    t.own->logic.SumStats.Str = 29;
                },
                InterfaceType::Inventory, 0, InterfaceType::Equipment, 1, false},
        SwapRow{"EnoughStats",
                [](RequestBuilders& t) {
                    // Same requirement as in the row before, met exactly: 30 against 30 is enough.
                    t.table->database->ItemObjects[1]->requiredStats.Str = 30;
                    t.own->logic.SumStats.Str = 30;
                },
                InterfaceType::Inventory, 0, InterfaceType::Equipment, 1, true},
        // Taking the weapon off into a slot holding a robe: the robe must fit the weapon slot.
        SwapRow{"OccupiedTargetMustFitBack",
                [](RequestBuilders& t) {
                    // The robe in inventory slot 2 would have to go into weapon slot 1, whose
                    // attack types it does not match, so the whole swap is refused.
                    fixtures::Items::Put(*t.holder->equipment, 1, fixtures::Items::Sword);
                },
                InterfaceType::Equipment, 1, InterfaceType::Inventory, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 7 in the EmptySource row is refused because its id is entirely unset. Here a main id alone
// makes slot 3 a source, even though no table item has that id.
TEST_F(RequestBuilders, AHalfEmptySourceStillCountsAsASource) {
    auto& s1 = inventory().GetSlots()[3];
    s1.item.mainId = 9;  // the sub id stays 65535
    inventory().SwapItems(s1, inventory().GetSlots()[4]);
    EXPECT_NE(sink->Only<ItemSlotUpdateRequest>(), nullptr);
}

// ---- CombineItem and LockerStorageCombineItem ----

struct CombineRow {
    const char* name;
    // Chooses both the container and the method: LockerStorageCombineItem on the locker,
    // CombineItem on the inventory.
    bool locker;
    int firstItem;
    // 0 leaves the target slot empty.
    int secondItem;
    bool tradeOpen;
    bool sends;
};

class CombineTable : public RequestBuilders, public ::testing::WithParamInterface<CombineRow> {};

TEST_P(CombineTable, SendsOrRefuses) {
    const CombineRow& row = GetParam();
    items::InventoryObject& container = row.locker ? lockerView() : inventory();
    // The locker is open on tab 3 in the inventory rows too, which proves that their requests
    // still carry channel 0.
    locker->open = true;
    locker->tab = 3;
    panels->tradeOpen = row.tradeOpen;
    auto& s1 = Put(container, 0, row.firstItem, 4);
    // The amounts 4 and 6 do not appear in the request, which names just the two slots.
    auto& s2 = row.secondItem ? Put(container, 1, row.secondItem, 6) : container.GetSlots()[1];
    const bool sent =
        row.locker ? container.LockerStorageCombineItem(s1, s2) : container.CombineItem(s1, s2);
    // The return value must agree with the sink: true exactly when a request went out.
    EXPECT_EQ(sent, row.sends);
    if (!row.sends) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    const auto* request = sink->Only<PlayerRequireItemCombineRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Index1, 0);
    EXPECT_EQ(request->Index2, 1);
    EXPECT_EQ(request->ItemSlotTypeEnum,
              row.locker ? ItemSlotTypeEnum::Locker : ItemSlotTypeEnum::Inventory);
    EXPECT_EQ(request->Channel, row.locker ? 3 : 0);
}

// The locker rows repeat the inventory rules, apart from the empty target.
INSTANTIATE_TEST_SUITE_P(
    Rows, CombineTable,
    ::testing::Values(CombineRow{"SameItem", false, Potion, Potion, false, true},
                      CombineRow{"DifferentItems", false, Potion, Arrow, false, false},
                      CombineRow{"EmptyTarget", false, Potion, 0, false, false},
                      CombineRow{"TradeOpen", false, Potion, Potion, true, false},
                      CombineRow{"LockerSameItem", true, Potion, Potion, false, true},
                      CombineRow{"LockerDifferentItems", true, Potion, Arrow, false, false},
                      CombineRow{"LockerTradeOpen", true, Potion, Potion, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestBuilders, CombiningAcrossContainersIsRefused) {
    auto& s1 = Put(inventory(), 0, Potion, 4);
    auto& s2 = Put(lockerView(), 0, Potion, 4);
    // Item and amount are the same on both sides, so the differing containers are the reason for
    // the refusal. The second call turns the arguments round so that the source lies in the
    // container it is called on.
    EXPECT_FALSE(inventory().CombineItem(s1, s2));
    EXPECT_FALSE(lockerView().LockerStorageCombineItem(s2, s1));
    EXPECT_TRUE(sink->sent.empty());
}

// ---- LockerStorageSwapItems ----

struct LockerSwapRow {
    const char* name;
    bool lockerOpen;
    bool tradeOpen;
    // Container of the target slot; the source is inventory slot 4 in every row.
    InterfaceType target;
    bool sends;
};

class LockerSwapTable : public RequestBuilders,
                        public ::testing::WithParamInterface<LockerSwapRow> {};

TEST_P(LockerSwapTable, SendsOrRefuses) {
    const LockerSwapRow& row = GetParam();
    locker->open = row.lockerOpen;
    // Different from 0, so a channel that was not filled in would show up in the check below.
    locker->tab = 2;
    panels->tradeOpen = row.tradeOpen;
    auto& s1 = Put(inventory(), 4, Potion, 3);
    auto& s2 = ContainerOf(*holder, row.target).GetSlots()[1];
    inventory().LockerStorageSwapItems(s1, s2);
    if (!row.sends) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    const auto* request = sink->Only<LockerItemSlotUpdateRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Index1, 4);
    EXPECT_EQ(request->ItemSlotTypeEnum1, ItemSlotTypeEnum::Inventory);
    EXPECT_EQ(request->Index2, 1);
    EXPECT_EQ(request->ItemSlotTypeEnum2, static_cast<ItemSlotTypeEnum>(row.target));
    // Unlike in the combine, drop and split requests, the open tab is sent even when both slots
    // lie in the inventory.
    EXPECT_EQ(request->Channel, 2);
}

// Inventory and locker are accepted as targets, provided the locker is open and no trade is
// running. The equipment row is refused although both conditions hold.
INSTANTIATE_TEST_SUITE_P(
    Rows, LockerSwapTable,
    ::testing::Values(LockerSwapRow{"IntoLocker", true, false, InterfaceType::Locker, true},
                      LockerSwapRow{"WithinInventory", true, false, InterfaceType::Inventory, true},
                      LockerSwapRow{"LockerClosed", false, false, InterfaceType::Locker, false},
                      LockerSwapRow{"TradeOpen", true, true, InterfaceType::Locker, false},
                      LockerSwapRow{"IntoEquipment", true, false, InterfaceType::Equipment, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- DropItem ----

struct DropRow {
    const char* name;
    int item;
    // Matters for the QBox rows alone; the potion is dropped with the flag off as well.
    bool qBoxEnable;
    bool tradeOpen;
    InterfaceType container;
    bool sends;
};

class DropTable : public RequestBuilders, public ::testing::WithParamInterface<DropRow> {};

TEST_P(DropTable, SendsOrRefuses) {
    const DropRow& row = GetParam();
    ZOR::Mobile::GameModels::Maps map;
    map.qBoxEnable = row.qBoxEnable;
    // The drop rule reads the flag from the handler's current map, so the map has to be set before
    // DropItem is called.
    handler->currentMap = map;
    panels->tradeOpen = row.tradeOpen;
    locker->open = true;
    locker->tab = 4;
    items::InventoryObject& container = ContainerOf(*holder, row.container);
    // Slot 6 exists in both containers used by the rows and becomes the index in the request.
    InventorySlot& slot = Put(container, 6, row.item, 2);
    slot.DropItem();
    if (!row.sends) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    const auto* request = sink->Only<PlayerRequireItemSlotToFieldRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Index, 6);
    EXPECT_EQ(request->ItemId,
              ZOR::Mobile::GameModels::SNativeID(static_cast<std::uint16_t>(row.item), 0));
    EXPECT_EQ(request->ItemSlotTypeEnum, static_cast<ItemSlotTypeEnum>(row.container));
    // Tab 4 is open in all rows, but goes along just for a drop from the locker.
    EXPECT_EQ(request->Channel, row.container == InterfaceType::Locker ? 4 : 0);
}

// NotDroppable and UnknownItem keep the QBox flag on and the trade closed, so the item itself is
// the reason for the refusal. Item 77 has no definition from which its flags could be read.
INSTANTIATE_TEST_SUITE_P(
    Rows, DropTable,
    ::testing::Values(DropRow{"Potion", Potion, false, false, InterfaceType::Inventory, true},
                      DropRow{"FromLocker", Potion, false, false, InterfaceType::Locker, true},
                      DropRow{"NotDroppable", Bound, true, false, InterfaceType::Inventory, false},
                      DropRow{"QBoxOff", QBox, false, false, InterfaceType::Inventory, false},
                      DropRow{"QBoxOn", QBox, true, false, InterfaceType::Inventory, true},
                      DropRow{"TradeOpen", Potion, true, true, InterfaceType::Inventory, false},
                      DropRow{"UnknownItem", 77, true, false, InterfaceType::Inventory, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- SplitItem ----

struct SplitRow {
    const char* name;
    InterfaceType type;
    bool lockerOpen;
    bool tradeOpen;
    bool sends;
    // Expected channel of a sent request; the refusing rows never compare it.
    int channel;
};

class SplitTable : public RequestBuilders, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SplitTable, SendsOrRefuses) {
    const SplitRow& row = GetParam();
    locker->open = row.lockerOpen;
    locker->tab = 1;
    panels->tradeOpen = row.tradeOpen;
    // Slot 8 is left empty on purpose of the setup: the request is built from index, count and
    // type without looking at the slot's contents.
    inventory().SplitItem(8, 15, row.type);
    if (!row.sends) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    const auto* request = sink->Only<PlayerRequireInventoryItemSplitRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Index, 8);
    EXPECT_EQ(request->SplitCount, 15);
    EXPECT_EQ(request->ItemSlotTypeEnum, static_cast<ItemSlotTypeEnum>(row.type));
    EXPECT_EQ(request->Channel, row.channel);
}

// Inventory and locker can be split, the other types are refused. A closed locker does not stop
// the request but changes its channel from the open tab 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, SplitTable,
    ::testing::Values(SplitRow{"Inventory", InterfaceType::Inventory, true, false, true, 0},
                      SplitRow{"LockerOpen", InterfaceType::Locker, true, false, true, 1},
                      SplitRow{"LockerClosed", InterfaceType::Locker, false, false, true, 0},
                      SplitRow{"TradeOpen", InterfaceType::Inventory, false, true, false, 0},
                      SplitRow{"Equipment", InterfaceType::Equipment, false, false, false, 0},
                      SplitRow{"Trade", InterfaceType::Trade, false, false, false, 0},
                      SplitRow{"Upgrade", InterfaceType::ItemUpgrade, false, false, false, 0},
                      SplitRow{"Npc", InterfaceType::Npc, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
