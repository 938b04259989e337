/*
 * Drives the locker window and checks both the requests it sends and what it shows. Opening it
 * requests five tabs from the NPC being followed, and the answers fed back are kept per tab in
 * own->channels. Only the chosen tab is copied into holder->locker, the one container the window
 * displays. Depositing and withdrawing gold go through the amount dialog, which checks the typed
 * number before a request leaves. What was sent is read back from sink, in sending order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "protocol/messages/messages.h"
#include "tests/client/items/trade/item_windows_fixture.h"
#include "world/player/player_follow_to_attack.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using ItemSlot = ZOR::Mobile::GameModels::Item::ItemSlot;

class LockerWindow : public fixtures::ItemWindows {
protected:
    static constexpr std::uint16_t Keeper = 42;

    // The crow has to be added before it can be set as the followed enemy, since GetCrow is
    // dereferenced here. The CROWNPC type matters as much as the object: it is what lets opening
    // the locker find an NPC id.
    LockerWindow() {
        follow = ownPlayer->gameObject().AddComponent<world::PlayerFollowToAttack>();
        AddCrow(Keeper, {0, 0, 5}, false);
        follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWNPC,
                         &handler->GetCrow(Keeper)->gameObject());
    }

    // The talk dialog's locker choice.
    void OpenLocker() {
        // Both windows are enabled by hand afterwards because tab changes and gold prompts are
        // ignored while the locker is closed, and the Deposit button sits on the inventory window.
        lockerWindow->InitializeLockerStorage();
        lockerWindow->locker->SetEnabled(true);
        hub->inventory->SetEnabled(true);
    }

    // Builds the server's answer for one slot of one tab. A pile shows turnNum as its amount, so a
    // Potion with 7 gives 7, while a Sword with 4 still counts 1.
    PlayerRequireStorageItemResponse Stored(std::uint8_t channel, std::uint8_t index, int item,
                                            std::uint16_t turnNum) {
        PlayerRequireStorageItemResponse m;
        m.Channel = channel;
        m.ItemSlot = ItemSlot{};
        m.ItemSlot->Index = index;
        m.ItemSlot->ItemInfo = *Instance(item, turnNum);
        return m;
    }

    // Reads the displayed container, which holds whichever tab is shown, not the storage of a
    // particular channel.
    const items::InventorySlot& View(std::size_t index) const {
        return holder->locker->GetSlots()[index];
    }

    world::PlayerFollowToAttack* follow = nullptr;
};

TEST_F(LockerWindow, OpeningAsksForTheFiveTabsOfTheNpcTalkedTo) {
    // Leftovers go into a stored tab and into the view beforehand, so that the clearing done by
    // opening can be observed.
    Put(*own->channels[2], 4, Potion, 3);
    Put(*holder->locker, 1, Sword);
    OpenLocker();
    ASSERT_EQ(sink->sent.size(), 5u);
    for (std::uint8_t channel = 0; channel < 5; ++channel) {
        const auto* request = sink->At<PlayerRequireGetStorageRequest>(channel);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->Channel, channel);
        EXPECT_EQ(request->NpcId, Keeper);
    }
    EXPECT_EQ(lockerWindow->tabIndex(), 0);
    EXPECT_FALSE(own->channels[2]->GetSlots()[4].item.IsValidItem());
    EXPECT_FALSE(View(1).item.IsValidItem());
    // A cleared slot has no valid item but an amount of 1, so the amount can't tell whether a slot
    // is empty.
    EXPECT_EQ(View(1).amount, 1);

    PlayerRequireGetStorageResponse gold;
    gold.Money = 1234567;
    Feed(gold);
    EXPECT_EQ(driver.LabelText("Canvas/HUD/Locker/Money"), "1,234,567");
}

TEST_F(LockerWindow, WithoutAFollowedNpcOpeningOnlyLogs) {
    // The object is still the keeper; only the enemy type differs, and that alone must stop the
    // opening.
    follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWMOB,
                     &handler->GetCrow(Keeper)->gameObject());
    Put(*own->channels[0], 0, Potion, 3);
    lockerWindow->InitializeLockerStorage();
    EXPECT_TRUE(sink->sent.empty());
    // The refusal comes before any clearing, so tab contents received earlier survive.
    EXPECT_TRUE(own->channels[0]->GetSlots()[0].item.IsValidItem());
    EXPECT_TRUE(log.Contains("no locker NPC"));
}

TEST_F(LockerWindow, AnInvalidBodyAsksForNothing) {
    // The NPC is still followed here, so OpenLocker is stopped by the body check alone.
    own->validBody = false;
    OpenLocker();
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_FALSE(lockerWindow->RequireGetLockerStorage(5, Keeper));
}

TEST_F(LockerWindow, TabsAreShownWhenChosen) {
    OpenLocker();
    Feed(Stored(0, 2, Sword, 1), Stored(3, 5, Potion, 7), Stored(3, 6, Sword, 4),
         Stored(3, 8, 99, 1));
    EXPECT_EQ(View(2).item.mainId, Sword);
    // The answer for tab 3 is kept in its channel and must not leak into the view while tab 0 is
    // shown.
    EXPECT_FALSE(View(5).item.IsValidItem());
    // A stored item whose definition went missing stays out of the view.
    own->channels[3]->GetSlots()[9].item = Item(Instance(98, 1));
    // The button names count from one and the tab index from zero, so Tab4 shows channel 3.
    driver.Tap("Canvas/HUD/Locker/Tab4");
    EXPECT_EQ(lockerWindow->tabIndex(), 3);
    EXPECT_FALSE(View(2).item.IsValidItem());
    EXPECT_EQ(View(5).item.mainId, Potion);
    EXPECT_EQ(View(5).amount, 7);
    EXPECT_EQ(View(6).amount, 1);  // a single item counts one
    EXPECT_FALSE(View(9).item.IsValidItem());
    EXPECT_TRUE(log.Contains("Item Object - 98/0 does not exist!"));

    // The shown tab is not rebuilt; a tab beyond the five is refused.
    holder->locker->GetSlots()[5].amount = 70;
    lockerWindow->ShowLockerStorage(3);
    lockerWindow->ShowLockerStorage(5);
    EXPECT_EQ(View(5).amount, 70);
    EXPECT_EQ(lockerWindow->tabIndex(), 3);
    // Nothing changes while the window is closed.
    lockerWindow->locker->SetEnabled(false);
    lockerWindow->ShowLockerStorage(0);
    EXPECT_EQ(lockerWindow->tabIndex(), 3);
}

// One amount typed into the gold dialog. An empty sent means that no request may go out.
struct GoldRow {
    const char* name;
    bool deposit;
    const char* typed;
    std::optional<std::int64_t> sent;
};

class LockerGold : public LockerWindow, public ::testing::WithParamInterface<GoldRow> {};

TEST_P(LockerGold, AmountsUpToTheGoldAvailableAreSent) {
    const GoldRow& row = GetParam();
    // The limit is inclusive in both directions: with 5000 carried and 800 stored, 5000 and 800
    // are sent, while 5001 and 801 are refused.
    own->logic.CharData->Money = 5000;
    OpenLocker();
    lockerWindow->SetStorageMoney(800);
    // Opening has already sent the five tab requests; without this the money request would not be
    // at index 0.
    sink->sent.clear();
    driver.Tap(row.deposit ? "Canvas/HUD/Inventory/Deposit" : "Canvas/HUD/Locker/Withdraw");
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(),
              row.deposit ? "Please enter the amount of gold to be deposit."
                          : "Please enter the amount of gold to be withdrawn.");
    dialog->_dialogTextField->SetTextWithoutNotify(row.typed);
    driver.Tap("Canvas/Dialog/Continue");
    if (!row.sent) {
        EXPECT_TRUE(sink->sent.empty());
        return;
    }
    ASSERT_EQ(sink->sent.size(), 1u);
    if (row.deposit) {
        const auto* request = sink->At<PlayerRequireStorageSaveMoneyRequest>(0);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->Money, *row.sent);
        EXPECT_EQ(request->NpcId, Keeper);
    } else {
        const auto* request = sink->At<PlayerRequireStorageDrawMoneyRequest>(0);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->Money, *row.sent);
        EXPECT_EQ(request->NpcId, Keeper);
    }
}

// The typed text may hold thousands separators, so "5,000" is sent as 5000. A blank counts as 0
// and is sent, whereas negative numbers and words send nothing.
INSTANTIATE_TEST_SUITE_P(Rows, LockerGold,
                         ::testing::Values(GoldRow{"DepositAll", true, "5,000", 5000},
                                           GoldRow{"DepositOneMore", true, "5001", std::nullopt},
                                           GoldRow{"DepositBlank", true, " ", 0},
                                           GoldRow{"DepositNegative", true, "-1", std::nullopt},
                                           GoldRow{"WithdrawAll", false, "800", 800},
                                           GoldRow{"WithdrawOneMore", false, "801", std::nullopt},
                                           GoldRow{"WithdrawText", false, "eight", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// OpenLocker is not called here, so the locker is closed and neither call may bring up the amount
// dialog.
TEST_F(LockerWindow, GoldIsNotAskedForWhileTheWindowIsClosed) {
    lockerWindow->DepositMoney();
    lockerWindow->WithdrawMoney();
    EXPECT_FALSE(dialog->IsShown());
}

}  // namespace
