/*
 * Checks where a dragged item goes, depending on the panel it leaves and the one it lands on.
 * OnDragEnd of the source panel reads the hovered panel and slot from MouseData, then sends a
 * request, calls the trade or upgrade window, asks in a dialog or does nothing. Most routes are
 * rows of one table, compared as a short text built by Outcome. Routes with a dialog or a purely
 * local effect have their own tests, and the last two perform the whole drag with pointer and
 * finger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "items/panels/user_interface.h"
#include "protocol/messages/requests/item_requests.h"
#include "tests/client/items/panels/panels_fixture.h"

namespace {

using items::InterfaceType;
using items::MouseData;
using items::UserInterface;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;

constexpr int Potion = fixtures::Items::Potion, Sword = fixtures::Items::Sword,
              Arrow = fixtures::Items::Arrow;

class DragRouting : public fixtures::Panels {
protected:
    // The equipment rows depend on these filters: they let Sword onto slot 1 and keep it off slot
    // 0.
    DragRouting() { WriteEquipmentFilters(); }

    struct Place {
        InterfaceType type;
        int index;
    };

    // Panel path and view name prefix of each container's panel.
    std::string PanelPath(InterfaceType type) {
        switch (type) {
            case InterfaceType::Equipment:
                return "Canvas/HUD/Equipment/EquipmentPanel";
            case InterfaceType::InventoryHotkey:
                return "Canvas/HUD/Inventory/PotionBar";
            case InterfaceType::Npc:
                return "Canvas/HUD/NPC/ShopPanel";
            case InterfaceType::Trade:
                return "Canvas/HUD/Trade/TradeBox";
            case InterfaceType::ItemUpgrade:
                return "Canvas/HUD/UpgradeItem/UpgradeSlots";
            case InterfaceType::Locker:
                return "Canvas/HUD/Locker/LockerPanel";
            default:
                return "Canvas/HUD/Inventory/InventoryPanel";
        }
    }
    // Goes through the panel, so that a row fills the same container the drag later works on.
    items::InventoryObject& Container(InterfaceType type) {
        return *PanelAt(PanelPath(type)).inventory;
    }
    // Returns the view object of a slot, which is how a panel identifies the slot being dragged or
    // hovered. An index outside the panel throws through at().
    engine::GameObject& View(Place place) {
        auto& panel = PanelAt(PanelPath(place.type));
        return *panel.slotsOnInterface.at(static_cast<std::size_t>(place.index)).first;
    }

    // Ends a drag of `from` with the pointer over `to`'s view, as the pointer events leave it.
    void Drop(Place from, Place to) {
        // The target has to be in place before OnDragEnd, which reads it from MouseData. The call
        // goes to the source panel, not to the one under the pointer.
        MouseData::interfaceMouseIsOver = &PanelAt(PanelPath(to.type));
        MouseData::slotHoveredOver = &View(to);
        PanelAt(PanelPath(from.type)).OnDragEnd(View(from));
    }

    // Everything the drop asked for: requests sent, then calls on the trade and upgrade
    // windows.
    std::string Outcome() {
        std::string out;
        for (const auto& sent : sink->sent) {
            if (dynamic_cast<const ItemSlotUpdateRequest*>(sent.get()))
                out += "swap ";
            else if (const auto* c =
                         dynamic_cast<const PlayerRequireItemCombineRequest*>(sent.get()))
                out += "combine" + std::to_string(static_cast<int>(c->ItemSlotTypeEnum)) + " ";
            else if (dynamic_cast<const LockerItemSlotUpdateRequest*>(sent.get()))
                out += "lockerSwap ";
            else
                out += "other ";
        }
        for (const auto& call : trade->calls)
            out += call + " ";
        for (const auto& call : upgradeManager->calls)
            out += call + " ";
        // Removes the trailing space. The check is needed because pop_back on an empty string is
        // undefined, and an empty text is the normal result of a drop that does nothing.
        if (!out.empty())
            out.pop_back();
        return out;
    }
};

// One drop and the complete outcome expected from it; an empty outcome means that nothing may be
// sent or called.
struct DragEndRow {
    const char* name;
    int sourceItem;
    InterfaceType from;
    int fromIndex;
    int targetItem;  // 0: empty
    InterfaceType to;
    int toIndex;
    bool tradeOpen;
    bool lockerOpen;
    const char* outcome;
};

class DragEndTable : public DragRouting, public ::testing::WithParamInterface<DragEndRow> {};

TEST_P(DragEndTable, SendsExactlyWhatTheRowSays) {
    const DragEndRow& row = GetParam();
    // The piles of 5 and 3 make 8 together, well below the limit of a potion pile, so a combine is
    // not held back by size.
    Put(Container(row.from), static_cast<std::size_t>(row.fromIndex), row.sourceItem, 5);
    if (row.targetItem != 0)
        Put(Container(row.to), static_cast<std::size_t>(row.toIndex), row.targetItem, 3);
    panels->tradeOpen = row.tradeOpen;
    locker->open = row.lockerOpen;
    Drop({row.from, row.fromIndex}, {row.to, row.toIndex});
    EXPECT_EQ(Outcome(), row.outcome);
    // No row may end in a question; drops that ask first are tested separately below.
    EXPECT_FALSE(dialog().IsShown());
}

constexpr auto Inv = InterfaceType::Inventory;
constexpr auto Equip = InterfaceType::Equipment;
constexpr auto Bar = InterfaceType::InventoryHotkey;
constexpr auto Lock = InterfaceType::Locker;
constexpr auto Trade = InterfaceType::Trade;
constexpr auto Upgrade = InterfaceType::ItemUpgrade;
constexpr auto Shop = InterfaceType::Npc;

// Equal piles combine inside one container, but a pile moved from the inventory onto a locker pile
// is sent as a locker swap. An open trade blocks the ordinary moves and leaves only offering from
// the inventory, while worn equipment can't be offered. The locker accepts items only while it is
// open. The numbers after a trade or upgrade call are the source slot and then the target slot.
INSTANTIATE_TEST_SUITE_P(
    Rows, DragEndTable,
    ::testing::Values(
        DragEndRow{"EquipOnTheMatchingSlot", Sword, Inv, 0, 0, Equip, 1, false, false, "swap"},
        DragEndRow{"EquipOnAnotherWearPosition", Sword, Inv, 0, 0, Equip, 0, false, false, ""},
        DragEndRow{"SamePileItemsCombine", Potion, Inv, 0, Potion, Inv, 1, false, false,
                   "combine0"},
        DragEndRow{"DifferentPileItemsSwap", Potion, Inv, 0, Arrow, Inv, 1, false, false, "swap"},
        DragEndRow{"PileOntoEmptySlotMoves", Potion, Inv, 0, 0, Inv, 5, false, false, "swap"},
        DragEndRow{"NothingWhileTrading", Potion, Inv, 0, Potion, Inv, 1, true, false, ""},
        DragEndRow{"SwapNothingWhileTrading", Sword, Inv, 0, 0, Inv, 1, true, false, ""},
        DragEndRow{"NonPotionOntoTheBar", Sword, Inv, 0, 0, Bar, 0, false, false, ""},
        DragEndRow{"IntoTheLockerWhileItIsOpen", Potion, Inv, 0, 0, Lock, 2, false, true,
                   "lockerSwap"},
        DragEndRow{"IntoTheLockerWhileItIsClosed", Potion, Inv, 0, 0, Lock, 2, false, false, ""},
        DragEndRow{"PileOntoLockerPileMovesInto", Potion, Inv, 0, Potion, Lock, 2, false, true,
                   "lockerSwap"},
        DragEndRow{"LockerPilesCombine", Potion, Lock, 0, Potion, Lock, 1, false, true,
                   "combine12"},
        DragEndRow{"OutOfTheLocker", Sword, Lock, 3, 0, Inv, 4, false, true, "lockerSwap"},
        DragEndRow{"LockerNothingWhileTrading", Sword, Lock, 3, 0, Inv, 4, true, true, ""},
        DragEndRow{"OfferedToTheTrade", Sword, Inv, 2, 0, Trade, 5, true, false,
                   "MoveItemToTrade 2 5"},
        DragEndRow{"RegisteredForUpgrade", Sword, Inv, 2, 0, Upgrade, 0, false, false,
                   "GrindingRegisterItem 2 0"},
        DragEndRow{"LockerItemRegisteredForUpgrade", Sword, Lock, 1, 0, Upgrade, 1, false, true,
                   "GrindingRegisterItem 1 1"},
        DragEndRow{"OutOfTheTradeBox", Sword, Trade, 0, 0, Inv, 1, true, false, ""},
        DragEndRow{"OutOfTheShop", Sword, Shop, 0, 0, Inv, 1, false, false, ""},
        DragEndRow{"EquipmentIntoTheTrade", Sword, Equip, 1, 0, Trade, 0, true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragRouting, APotionOntoTheBarChangesItAtOnceAndSendsNothing) {
    auto* data = engine::GameObject::Create("own items data")->AddComponent<items::InventoryData>();
    for (auto& slot : holder->inventoryHotkey->GetSlots())
        slot.inventoryData = data;
    Put(*holder->inventory, 0, Potion, 5);
    Drop({Inv, 0}, {Bar, 1});
    // Filling the bar is a local change, so the slot and both icons must be right without any
    // answer from the server.
    EXPECT_TRUE(sink->sent.empty());
    const auto& bar = holder->inventoryHotkey->GetSlots()[1];
    EXPECT_EQ(bar.item.mainId, Potion);
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/Inventory/PotionBar/Slots/Potion1/Icon"),
              "Icons/item1");
    // The quick potions of the main view mirror the bar: bar slot 1 appears both as Potion1 and as
    // Quick1.
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/MainView/QuickPotions/Quick1/Icon"), "Icons/item1");
}

TEST_F(DragRouting, OverNoPanelAsksToDropAndDropsOnYes) {
    Put(*holder->inventory, 3, Sword);
    // No hovered panel means that the item was let go outside the windows, which is taken as a
    // wish to drop it.
    MouseData::interfaceMouseIsOver = nullptr;
    PanelAt(PanelPath(Inv)).OnDragEnd(View({Inv, 3}));
    EXPECT_EQ(DialogMessage(), "Drop ITEM2?");
    // Nothing may leave before the question is answered; the request then names the dragged slot,
    // 3.
    EXPECT_TRUE(sink->sent.empty());
    driver.Tap("Canvas/Dialog/Continue");
    const auto* drop = sink->Only<PlayerRequireItemSlotToFieldRequest>();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->Index, 3);
}

TEST_F(DragRouting, OntoTheShopAsksToSellAndNoSendsNothing) {
    Put(*holder->inventory, 0, Sword);
    Drop({Inv, 0}, {Shop, 0});
    EXPECT_EQ(DialogMessage(), "Sell ITEM2?");
    // Close is the refusal: it must dismiss the question without selling.
    driver.Tap("Canvas/Dialog/Close");
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_FALSE(dialog().IsShown());
}

TEST_F(DragRouting, OverAPanelButNoSlotOrAnotherPanelsSlotDoesNothing) {
    Put(*holder->inventory, 0, Sword);
    // The pointer is over the equipment panel but between its slots, so there is no target slot.
    MouseData::interfaceMouseIsOver = &PanelAt(PanelPath(Equip));
    MouseData::slotHoveredOver = nullptr;
    PanelAt(PanelPath(Inv)).OnDragEnd(View({Inv, 0}));
    // The view under the pointer belongs to the inventory, not to the hovered equipment panel.
    MouseData::slotHoveredOver = &View({Inv, 5});
    PanelAt(PanelPath(Inv)).OnDragEnd(View({Inv, 0}));
    // Checked once for both drops, so neither of them may have sent a request or called a window.
    EXPECT_EQ(Outcome(), "");
    EXPECT_FALSE(dialog().IsShown());
}

TEST_F(DragRouting, ADragWithThePointerSwapsTwoInventorySlots) {
    OpenInventory();
    Put(*holder->inventory, 0, Sword);
    // Runs a frame with the item in place before the drag starts on its view.
    stepper.Step();
    driver.Drag(InventoryView(0), InventoryView(7));
    const auto* swap = sink->Only<ItemSlotUpdateRequest>();
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->Index1, 0);
    EXPECT_EQ(swap->Index2, 7);
    // The end of the drag must remove the dragged copy of the item, and the press that started it
    // must not open the item info.
    EXPECT_FALSE(MouseData::tempItemBeingDragged);
    EXPECT_FALSE(info().IsShown());
}

TEST_F(DragRouting, AFingerDragCombinesTheStacksItEndsOver) {
    OpenInventory();
    Put(*holder->inventory, 0, Potion, 5);
    Put(*holder->inventory, 7, Potion, 2);
    stepper.Step();
    auto& in = driver.input();
    // CenterOf also takes a game object; the explicit string_view selects the version that takes a
    // path.
    const engine::Vector2 from = driver.CenterOf(std::string_view(InventoryView(0)));
    const engine::Vector2 to = driver.CenterOf(std::string_view(InventoryView(7)));
    // The finger moves in ten equal parts, one frame each: k = 0 touches down on slot 0, k = 5 is
    // halfway and k = 10 lies on slot 7. Keeping the same touch id makes this one continuous drag
    // instead of several taps.
    for (int k = 0; k <= 10; ++k) {
        in.SetTouch(1, from + (to - from) * (static_cast<float>(k) / 10.0f));
        stepper.Step();
    }
    in.EndTouch(1);
    // The lifted finger is only noticed in the next frame, and that is when the drag ends and the
    // request is sent.
    stepper.Step();
    const auto* combine = sink->Only<PlayerRequireItemCombineRequest>();
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->Index1, 0);
    EXPECT_EQ(combine->Index2, 7);
}

}  // namespace
