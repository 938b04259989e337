/*
 * Drives the item panels with simulated taps, holds and typing, then checks what is displayed and
 * which requests reach the recording sink. A tap on a slot leads to the information view or, in
 * the shop, to the purchase modal, and a long hold on a pile leads to the split dialog.
 * PanelTouches opens the inventory and supplies the player's gold, and the split, shop and price
 * fixtures build on it. Refused actions are recognised by an empty sink, sometimes together with a
 * chat line.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/number_format.h"
#include "items/panels/user_interface.h"
#include "models/assets/maplist_object.h"
#include "protocol/messages/requests/item_requests.h"
#include "tests/client/doubles/recording_player_items.h"
#include "tests/client/items/panels/panels_fixture.h"
#include "world/maps/maplist.h"

namespace {

using items::InterfaceType;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;

class PanelTouches : public fixtures::Panels {
protected:
    // Runs after the Panels constructor, so the HUD that OpenInventory switches on already exists.
    // The gold double is registered globally, and the price tests set its amount before they open
    // the modal.
    PanelTouches() {
        OpenInventory();
        gold = services->AddComponent<doubles::RecordingPlayerItems>();
        items::IPlayerItems::Instance.Set(gold);
    }
    // The instance is global, so without this reset it would still refer to this test's double
    // when the next test starts.
    ~PanelTouches() override { items::IPlayerItems::Instance.Reset(); }

    // The tests read three states from this colour: SelectedColor for the highlighted slot, white
    // for an ordinary one, and alpha 0 for an empty one.
    engine::Color IconColor(int index) {
        return driver.Get(InventoryView(index) + "/Icon").GetComponent<engine::Image>()->color;
    }
    // The split dialog's yes with the field holding `text`.
    void AnswerSplit(const std::string& text) {
        // Setting the text without notification keeps a change handler from regrouping or clearing
        // it, so Continue has to cope with the raw text, such as "abc" or "5000".
        dialog()._dialogTextField->SetTextWithoutNotify(text);
        driver.Tap("Canvas/Dialog/Continue");
    }

    doubles::RecordingPlayerItems* gold = nullptr;
};

// ---- long press and tap ----

TEST_F(PanelTouches, AShortPressIsATap) {
    Put(*holder->inventory, 1, Potion, 5);
    // A hold of 0.5 still counts as a tap, while the 1.2 used in the other tests is a long press,
    // so the threshold lies somewhere between the two.
    driver.Hold(InventoryView(1), 0.5);
    EXPECT_FALSE(dialog().IsShown());
    EXPECT_TRUE(info().IsShown());
    EXPECT_EQ(IconColor(1), items::UserInterface::SelectedColor);
}

TEST_F(PanelTouches, HoldingAPileOpensTheSplitDialogAndSwallowsTheTap) {
    Put(*holder->inventory, 1, Potion, 5);
    driver.Hold(InventoryView(1), 1.2);
    EXPECT_TRUE(dialog().IsShown());
    EXPECT_EQ(DialogMessage(), "How many?");
    EXPECT_TRUE(Shown("Canvas/Dialog/TextField"));
    EXPECT_FALSE(info().IsShown());
    driver.Tap("Canvas/Dialog/Close");
    // Only the tap that ended the hold is swallowed. This one must work again, which would fail if
    // the hold's mark were left set after the dialog closed.
    driver.Tap(InventoryView(1));
    EXPECT_TRUE(info().IsShown());
    EXPECT_TRUE(sink->sent.empty());
}

TEST_F(PanelTouches, AHoldWithoutADialogStillSwallowsTheTapThatEndsIt) {
    Put(*holder->inventory, 1, Sword);
    Put(*holder->inventory, 2, Potion, 5);
    // The two holds get no dialog for different reasons: the sword isn't a pile, and the potions
    // are a pile but a trade is open by then.
    driver.Hold(InventoryView(1), 1.2);
    panels->tradeOpen = true;
    driver.Hold(InventoryView(2), 1.2);
    EXPECT_FALSE(dialog().IsShown());
    EXPECT_FALSE(info().IsShown());
    EXPECT_EQ(IconColor(1), engine::Color::white());
}

struct SplitRow {
    const char* name;
    const char* text;
    int sent;  // 0: nothing
};

class SplitTexts : public PanelTouches, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SplitTexts, ReadTheCountWithoutSeparators) {
    // With 2000 arrows, the counts from 1 to 1999 are valid. "1,999" leaves one arrow behind and
    // is sent, while "2,000" would move the whole stack and sends nothing.
    Put(*holder->inventory, 4, Arrow, 2000);
    driver.Hold(InventoryView(4), 1.2);
    ASSERT_TRUE(dialog().IsShown());
    AnswerSplit(GetParam().text);
    const auto* split = sink->Only<PlayerRequireInventoryItemSplitRequest>();
    if (GetParam().sent == 0) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->Index, 4);
    EXPECT_EQ(split->SplitCount, GetParam().sent);
}

// The row names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTexts,
    ::testing::Values(SplitRow{"Grouped", "1,000", 1000}, SplitRow{"Plain", "7", 7},
                      SplitRow{"OneBelowTheStack", "1,999", 1999}, SplitRow{"Blank", "", 0},
                      SplitRow{"Spaces", "  ", 0}, SplitRow{"Zero", "0", 0},
                      SplitRow{"Negative", "-3", 0}, SplitRow{"TheWholeStack", "2,000", 0},
                      SplitRow{"MoreThanTheStack", "5000", 0}, SplitRow{"Letters", "abc", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTouches, SplittingInAFullInventoryIsRefusedInTheChat) {
    // Ten arrows go in slot 0 and a sword in each other slot, leaving none free. Since 3 of 10 is
    // a valid count, only the lack of room can cause the refusal.
    for (std::size_t k = 0; k < holder->inventory->GetSlots().size(); ++k)
        Put(*holder->inventory, k, k == 0 ? Arrow : Sword, k == 0 ? 10 : 1);
    driver.Hold(InventoryView(0), 1.2);
    AnswerSplit("3");
    EXPECT_TRUE(sink->sent.empty());
    ASSERT_EQ(chat->lines.size(), 1u);
    EXPECT_EQ(chat->lines[0], "bubble 65535 [] Inventory is Full!|DISABLE");
}

TEST_F(PanelTouches, ALockerSplitChecksTheLockersRoomNotTheInventorys) {
    locker->open = true;
    hub->inventory->SetEnabled(false);
    driver.Get("Canvas/HUD/Locker").GetComponent<engine::Canvas>()->SetEnabled(true);
    // The inventory is filled completely while the locker holds just its arrows, so a check
    // against the wrong container would refuse this first split.
    for (std::size_t k = 0; k < holder->inventory->GetSlots().size(); ++k)
        Put(*holder->inventory, k, Sword);
    Put(*holder->locker, 0, Arrow, 10);
    const std::string view = "Canvas/HUD/Locker/LockerPanel/Slot0";
    driver.Hold(view, 1.2);
    AnswerSplit("4");
    const auto* split = sink->Only<PlayerRequireInventoryItemSplitRequest>();
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(static_cast<int>(split->ItemSlotTypeEnum), static_cast<int>(InterfaceType::Locker));

    // Clearing the sink lets the later check see the second split alone. The loop starts at 1 to
    // keep the arrows in slot 0, and now the locker itself is full. The single chat line at the
    // end also proves that the first split caused no refusal.
    sink->sent.clear();
    for (std::size_t k = 1; k < holder->locker->GetSlots().size(); ++k)
        Put(*holder->locker, k, Sword);
    driver.Hold(view, 1.2);
    AnswerSplit("4");
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_EQ(chat->lines.size(), 1u);
}

// ---- information view ----

TEST_F(PanelTouches, AnOrdinaryItemShowsItsTextsWithoutAnAction) {
    Put(*holder->inventory, 0, Sword);
    driver.Tap(InventoryView(0));
    ASSERT_TRUE(info().IsShown());
    EXPECT_FALSE(Shown("Canvas/ItemInfo/Equip"));
    EXPECT_EQ(driver.LabelText("Canvas/ItemInfo/Information"), "item2\nLevel: 5");
    EXPECT_EQ(driver.ImageSprite("Canvas/ItemInfo/Icon"), "Icons/item2");
    driver.Tap("Canvas/ItemInfo/Exit");
    EXPECT_FALSE(info().IsShown());
    EXPECT_EQ(IconColor(0), engine::Color::white());
}

TEST_F(PanelTouches, AnotherTapMovesTheHighlight) {
    Put(*holder->inventory, 0, Sword);
    Put(*holder->inventory, 1, Sword);
    driver.Tap(InventoryView(0));
    driver.Tap("Canvas/ItemInfo/Exit");
    driver.Tap(InventoryView(1));
    // Reads the image on the slot view itself, whereas IconColor reads its Icon child. Together
    // with the short press test this shows that the highlight colours both.
    EXPECT_EQ(driver.Get(InventoryView(0)).GetComponent<engine::Image>()->color,
              engine::Color::white());
    EXPECT_EQ(driver.Get(InventoryView(1)).GetComponent<engine::Image>()->color,
              items::UserInterface::SelectedColor);
}

TEST_F(PanelTouches, ReadingAScrollMarksTheSkillAndEmptiesTheSlotLocally) {
    Put(*holder->inventory, 2, Scroll);
    driver.Tap(InventoryView(2));
    ASSERT_TRUE(Shown("Canvas/ItemInfo/Equip"));
    driver.Tap("Canvas/ItemInfo/Equip");
    EXPECT_FALSE(info().IsShown());
    EXPECT_TRUE(holder->inventory->GetSlots()[2].IsEmpty());
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_EQ(driver.ImageSprite(InventoryView(2) + "/Icon"), "");
    EXPECT_EQ(IconColor(2).a, 0.0f);
}

TEST_F(PanelTouches, ARefineOpensTheUpgradeWindowAndRegistersAsTheRefiningItem) {
    // The equipment window is opened first so that the test can see it give way to the upgrade
    // window.
    hub->equipment->SetEnabled(true);
    Put(*holder->inventory, 6, Refine, 3);
    driver.Tap(InventoryView(6));
    ASSERT_TRUE(Shown("Canvas/ItemInfo/Equip"));
    driver.Tap("Canvas/ItemInfo/Equip");
    EXPECT_TRUE(hub->upgradeItem->enabled());
    EXPECT_FALSE(hub->equipment->enabled());
    EXPECT_EQ(upgradeManager->calls, std::vector<std::string>{"GrindingRegisterItem 6 1"});

    // With the window open the action is not offered.
    driver.Tap(InventoryView(6));
    EXPECT_TRUE(info().IsShown());
    EXPECT_FALSE(Shown("Canvas/ItemInfo/Equip"));
}

TEST_F(PanelTouches, APotionOpensTheVendingStartPanel) {
    Put(*holder->inventory, 0, Potion, 4);
    driver.Tap(InventoryView(0));
    driver.Tap("Canvas/ItemInfo/Equip");
    EXPECT_TRUE(hub->startVend->enabled());
}

TEST_F(PanelTouches, ATapOnTheTradeBoxWithdrawsTheOfferWithoutTheView) {
    hub->trade->SetEnabled(true);
    panels->tradeOpen = true;
    Put(*holder->inventoryTrade, 3, Sword);
    driver.Tap("Canvas/HUD/Trade/TradeBox/Slots/Offer3");
    EXPECT_EQ(trade->calls, std::vector<std::string>{"RemoveItem 3"});
    EXPECT_FALSE(info().IsShown());
}

TEST_F(PanelTouches, AnInventoryItemOnOfferIgnoresTaps) {
    panels->tradeOpen = true;
    // The list holds inventory slot indices. Its 5 matches the slot filled on the next line, and
    // that is why the tap does nothing.
    trade->offered = {5};
    Put(*holder->inventory, 5, Sword);
    driver.Tap(InventoryView(5));
    EXPECT_FALSE(info().IsShown());
    EXPECT_TRUE(trade->calls.empty());
}

// ---- repaint ----

TEST_F(PanelTouches, ViewsShowIconAndGroupedAmountOfPilesOnly) {
    Put(*holder->inventory, 0, Arrow, 1234);
    Put(*holder->inventory, 1, Sword, 1);
    EXPECT_EQ(driver.ImageSprite(InventoryView(0) + "/Icon"), "Icons/item3");
    EXPECT_EQ(driver.LabelText(InventoryView(0) + "/Amount"), "1,234");
    EXPECT_EQ(driver.LabelText(InventoryView(1) + "/Amount"), "");
    // No explicit step follows, because a change within a linked container has to repaint its view
    // by itself. Replacing the container is different, as the next test shows.
    holder->inventory->GetSlots()[0].RemoveItem();
    EXPECT_EQ(driver.LabelText(InventoryView(0) + "/Amount"), "");
    EXPECT_EQ(IconColor(0).a, 0.0f);
}

TEST_F(PanelTouches, AnotherContainerIsLinkedAtTheNextStep) {
    auto& panel = PanelAt("Canvas/HUD/Inventory/InventoryPanel");
    auto other = Make(InterfaceType::Inventory, 24);
    panel.inventory = other;
    stepper.Step();
    Put(*other, 0, Arrow, 9);
    EXPECT_EQ(driver.LabelText(InventoryView(0) + "/Amount"), "9");
    // The old container must be unlinked as well. If the panel still listened to it, this change
    // would overwrite the 9 with a 5.
    Put(*holder->inventory, 0, Arrow, 5);
    EXPECT_EQ(driver.LabelText(InventoryView(0) + "/Amount"), "9");
}

// ---- shop ----

class ShopTouches : public PanelTouches {
protected:
    // Loading the first tab puts the sword in shop slot 0 and the potion in slot 1, and the shop
    // tests address them by these indices. The inventory is hidden while the NPC window is open.
    ShopTouches() {
        hub->NPC->SetEnabled(true);
        hub->inventory->SetEnabled(false);
        holder->inventoryNPC->LoadByte(&npc->crowSale[0]);
        own->logic.CharData->Money = 1'000'000;
    }
    static std::string ShopView(int index) {
        return "Canvas/HUD/NPC/ShopPanel/Slots/Shop" + std::to_string(index);
    }
};

struct PriceRow {
    std::int64_t gold;
    std::uint32_t price;
    const char* colour;
};

class PriceColours : public ShopTouches, public ::testing::WithParamInterface<PriceRow> {};

TEST_P(PriceColours, FollowTheNumbersComparison) {
    const auto& row = GetParam();
    // The price is written into the shared definition before the tap, so the modal already finds
    // it when it opens.
    for (auto& definition : table->database->ItemObjects) {
        if (definition->data.mainId == Sword)
            definition->BuyPrice = row.price;
    }
    gold->gold = row.gold;
    driver.Tap(ShopView(0));
    ASSERT_TRUE(modal().IsShown());
    EXPECT_EQ(modal().price->text(), std::string("<color=") + row.colour + ">" +
                                         engine::FormatThousands(row.price) + "</color>");
}

// Gold equal to the price is enough, as 1000 against 1000 shows. The last two rows need a
// comparison wider than 32 bits: 4,000,000,000 read as a signed 32-bit number is negative and
// would look affordable, and 5,000,000,000 cut to 32 bits is 705,032,704, which would wrongly look
// too little.
INSTANTIATE_TEST_SUITE_P(
    Gold, PriceColours,
    ::testing::Values(PriceRow{999, 1000, "#FF0000"}, PriceRow{1000, 1000, "#98fb98"},
                      PriceRow{0, 1, "#FF0000"},
                      PriceRow{std::int64_t{std::numeric_limits<std::int32_t>::max()} + 10,
                               4'000'000'000u, "#FF0000"},
                      PriceRow{5'000'000'000, 4'000'000'000u, "#98fb98"}));

TEST_F(ShopTouches, APileAsksForAnAmountThatStaysGrouped) {
    driver.Tap(ShopView(1));
    ASSERT_TRUE(modal().IsShown());
    EXPECT_EQ(modal().message->text(), "Buy how many?");
    EXPECT_TRUE(Shown("Canvas/NpcModal/Amount"));
    driver.Tap("Canvas/NpcModal/Amount");
    driver.Type("12345");
    EXPECT_EQ(driver.FieldText("Canvas/NpcModal/Amount"), "12,345");
    // A letter clears the whole field rather than just being dropped, so the 3 typed next gives a
    // count of 3 and not 123,453.
    driver.Type("x");
    EXPECT_EQ(driver.FieldText("Canvas/NpcModal/Amount"), "");
    driver.Type("3");
    driver.Tap("Canvas/NpcModal/Proceed");
    const auto* buy = sink->Only<PlayerRequireBuyFromNpcRequest>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->BuyNum, 3);
    EXPECT_EQ(buy->SlotIndex, 1);
    EXPECT_EQ(buy->NpcId, NpcId);
    EXPECT_FALSE(modal().IsShown());
    // The field is emptied after a purchase, so the next one doesn't start with the old count.
    EXPECT_EQ(modal().AmountText(), "");
}

TEST_F(ShopTouches, AnAmountOfNothingOrBeyondSixteenBitsBuysNothing) {
    // The largest 16-bit count is 65,535. If 70,000 were cut to 16 bits it would buy 4,464 pieces,
    // so it has to be rejected before the request is built.
    for (const char* text : {"", "0", "70,000"}) {
        driver.Tap(ShopView(1));
        modal().amountField->SetTextWithoutNotify(text);
        driver.Tap("Canvas/NpcModal/Proceed");
    }
    EXPECT_TRUE(sink->sent.empty());
}

TEST_F(ShopTouches, ASingleItemOrABundleBuysOne) {
    driver.Tap(ShopView(0));
    EXPECT_EQ(modal().message->text(), "Buy this?");
    EXPECT_FALSE(Shown("Canvas/NpcModal/Amount"));
    driver.Tap("Canvas/NpcModal/Proceed");
    const auto* buy = sink->Only<PlayerRequireBuyFromNpcRequest>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->BuyNum, 1);

    // Arrows come in bundles: no amount field, and the view shows the bundle's size.
    holder->inventoryNPC->LoadByte(&npc->crowSale[1]);
    // The tab index is set to match the entries just loaded. This tab has a single entry, so the
    // view of slot 1 must also lose what the first tab showed there.
    hub->npcTabIndex = 1;
    EXPECT_EQ(driver.LabelText(ShopView(0) + "/Amount"), "50");
    EXPECT_EQ(driver.LabelText(ShopView(1) + "/Amount"), "");
    driver.Tap(ShopView(0));
    EXPECT_FALSE(Shown("Canvas/NpcModal/Amount"));
    driver.Tap("Canvas/NpcModal/Cancel");
    // The one request is the sword bought earlier; cancelling the arrows adds none.
    EXPECT_EQ(sink->sent.size(), 1u);
}

TEST_F(ShopTouches, WithTheUpgradeWindowOpenOnlyTheViewShows) {
    hub->upgradeItem->SetEnabled(true);
    driver.Tap(ShopView(0));
    EXPECT_FALSE(modal().IsShown());
    EXPECT_TRUE(info().IsShown());
    EXPECT_TRUE(Shown("Canvas/ItemInfo/Equip"));
    // Pressing the button here just closes the view: no purchase is sent and the modal stays away.
    driver.Tap("Canvas/ItemInfo/Equip");
    EXPECT_FALSE(info().IsShown());
    EXPECT_TRUE(sink->sent.empty());
}

TEST_F(ShopTouches, TheTaxMarkFollowsTheMapOfTheActiveScene) {
    auto* maps = services->AddComponent<world::Maplist>();
    maps->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
    ZOR::Mobile::GameModels::Maps entry;
    // The map entry is found by comparing levelFile with the active scene's name. The list stores
    // a copy of entry, so later changes have to go through map[0].
    entry.levelFile = engine::SceneManager::GetActiveScene().name();
    entry.commissionFree = true;
    maps->mapList->map.push_back(entry);
    driver.Tap(ShopView(0));
    EXPECT_FALSE(modal().tax->activeSelf());
    driver.Tap("Canvas/NpcModal/Cancel");
    maps->mapList->map[0].commissionFree = false;
    driver.Tap(ShopView(0));
    EXPECT_TRUE(modal().tax->activeSelf());
    // No entry for the scene: the mark stays as it was.
    maps->mapList->map[0].levelFile = "Elsewhere";
    // The mark was on, so it is switched off by hand first. commissionFree is still false, and a
    // modal that matched this entry or showed the mark by default would switch it on again.
    modal().tax->SetActive(false);
    driver.Tap("Canvas/NpcModal/Cancel");
    driver.Tap(ShopView(0));
    EXPECT_FALSE(modal().tax->activeSelf());
}

}  // namespace
