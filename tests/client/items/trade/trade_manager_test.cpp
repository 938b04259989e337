/*
 * Plays trades against recording doubles: taps and direct calls drive the trade window, fed server
 * messages stand in for the partner, and the tests read the recorded requests, chat lines and slot
 * containers. Most tests first call Open(), which feeds an accepted answer and shows the window.
 * From there the message helpers report offers, locks and agreements for a side, named by player
 * id: 1 for the own player, Partner for the other. Offers restart a countdown of about three
 * seconds that blocks locking and accepting, and it advances through the own player's per-step
 * hook, so stepping the clock is part of the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "protocol/messages/messages.h"
#include "tests/client/items/trade/item_windows_fixture.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using ItemSlot = ZOR::Mobile::GameModels::Item::ItemSlot;
constexpr int Potion = fixtures::Items::Potion, Sword = fixtures::Items::Sword,
              Arrow = fixtures::Items::Arrow, Robe = fixtures::Items::Robe;

class TradeWindow : public fixtures::ItemWindows {
protected:
    // Has to differ from the own unit's id 1, because the id in a message decides which side it
    // changes.
    static constexpr std::uint16_t Partner = 9;

    // The partner stands 30 from the own unit at the origin, inside both the invitation and the
    // acceptance distance, so tests that don't move them can trade.
    TradeWindow() {
        partner = AddAvatar(Partner, {0, 0, 30});
        handler->GetPlayer(Partner)->charName = "Bob";
        // The own player's per-step update runs the trade countdown.
        ownPlayer->onFrameMove = [this] { tradeWindow->FrameMove(engine::Time::fixedDeltaTime()); };
        // Definitions are stored by id less one, so id 1 sits at index 0. MoveItemToTrade needs
        // this flag; Robe and Bound don't get it here.
        for (int id : {Potion, Sword, Arrow})
            table->database->ItemObjects[static_cast<std::size_t>(id - 1)]->flags.trade = true;
        // The partner was tapped: the target panel shows them with its trade button.
        hub->ShowTargetPanel(true, "Bob", 100, 100);
    }

    // The partner's answer opens the trade; the HUD hub shows the window.
    void Open() {
        // The ASSERT below leaves only this helper when it fails: the HUD window then stays
        // closed, but the calling test runs on.
        PlayerTradeFeedBackResponse accepted;
        accepted.TargetId = Partner;
        accepted.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
        Feed(accepted);
        ASSERT_TRUE(tradeWindow->Valid());
        hub->OpenTradeWindow();
    }

    // Builds a trade-box entry. The index is the place in the trade box, while the reference is
    // the inventory slot the item came from; the space check and the offered-once rule depend on
    // the latter.
    static ItemSlot Slot(std::uint8_t index, int item, std::uint16_t turnNum,
                         std::uint8_t reference) {
        ItemSlot slot;
        slot.Index = index;
        slot.ItemInfo = *Instance(item, turnNum);
        slot.ReferenceIndex = reference;
        return slot;
    }
    // The side picks the container: 1 fills the own box, inventoryTrade, and Partner fills
    // inventoryTradeClient.
    PlayerTradeItemRegistrationTargetResponse Offer(std::uint16_t side, ItemSlot slot) {
        PlayerTradeItemRegistrationTargetResponse m;
        m.ClientId = side;
        m.ItemSlot = slot;
        return m;
    }
    PlayerTradeLockTargetResponse Lock(std::uint16_t side) {
        PlayerTradeLockTargetResponse m;
        m.ClientId = side;
        m.LockEnum = TradeLockFeedBackEnum::EMTRADE_LOCK_OK;
        return m;
    }
    PlayerTradeAgreeTargetResponse Agree(std::uint16_t side) {
        PlayerTradeAgreeTargetResponse m;
        m.ClientId = side;
        m.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_OK;
        return m;
    }
    // Asks the driver whether the button can be used, unlike Enabled, which reads the button
    // component's own flag. The countdown and locks show on Lock through the flag and on Accept
    // through this answer.
    bool Interactable(const std::string& button) const {
        return driver.IsInteractable("Canvas/HUD/Trade/" + button);
    }
    bool Enabled(const std::string& button) const {
        return driver.Get("Canvas/HUD/Trade/" + button).GetComponent<engine::Button>()->enabled();
    }
    // Wraps a refusal text in the full recorded chat line, so that a comparison covers the whole
    // line and not just the message.
    static std::string Refusal(const std::string& text) {
        return "bubble 65535 [] " + text + "|DISABLE";
    }

    // Tests move this avatar or change its action to make an invitation fail.
    doubles::RecordingAvatar* partner = nullptr;
};

// Follows one trade in server order: invitation, answer, offers, locks, agreements, completion.
// Each stage relies on the state left by the one before, so steps can't be reordered freely.
TEST_F(TradeWindow, AScriptedTradeFromInvitationToCompletion) {
    tradeWindow->SetTradeInfo("Bob", Partner);
    driver.Tap("Canvas/HUD/TargetInfo/Trade");
    const auto* invite = sink->Only<PlayerTradeRequest>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->TargetId, Partner);
    EXPECT_FALSE(hub->targetInfo->enabled());

    Open();
    EXPECT_EQ(panels->calls, std::vector<std::string>{"OpenTradeWindow"});
    EXPECT_EQ(driver.LabelText("Canvas/HUD/Trade/MyName"), "Hero");
    EXPECT_EQ(driver.LabelText("Canvas/HUD/Trade/TargetName"), "Bob");
    stepper.Step();
    // Both sides start blocked: no lock, no agreement.
    EXPECT_FALSE(Enabled("Lock"));
    // Accept can't be pressed yet, so the refusal is provoked by calling AcceptTrade directly.
    EXPECT_FALSE(Interactable("Accept"));
    tradeWindow->AcceptTrade();
    EXPECT_EQ(chat->lines.back(), Refusal("Please try to confirm the trade again later."));

    // Offers on both sides restart the block.
    Put(*holder->inventory, 3, Potion, 5);
    // Two seconds of the first block pass before the offers arrive. At 2.9 s after them Lock is
    // still off, although 4.9 s have passed since opening, which proves the restart; at 3.1 s it
    // is on.
    PlayerTradeMoneyTargetResponse gold;
    gold.ClientId = Partner;
    gold.Money = 1500;
    stepper.StepSeconds(2.0);
    Feed(gold, Offer(1, Slot(0, Potion, 5, 3)), Offer(Partner, Slot(4, Arrow, 20, 7)));
    EXPECT_EQ(tradeWindow->targetSide().GetMoney(), 1500);
    // Reference 3 is the inventory slot that the potion was put in above, not its place 0 in the
    // trade box.
    EXPECT_EQ(holder->inventoryTrade->GetSlots()[0].referenceIndex, 3);
    EXPECT_EQ(holder->inventoryTradeClient->GetSlots()[4].amount, 20);
    stepper.StepSeconds(2.9);
    EXPECT_FALSE(Enabled("Lock"));
    EXPECT_EQ(driver.LabelText("Canvas/HUD/Trade/TargetMoney"), "1,500");
    stepper.StepSeconds(0.2);
    EXPECT_TRUE(Enabled("Lock"));
    EXPECT_TRUE(Interactable("Lock"));

    // With the countdown over, the same call is refused for a different reason: the locks are
    // missing.
    tradeWindow->AcceptTrade();
    EXPECT_EQ(chat->lines.back(), Refusal("Both trade lock required!"));
    driver.Tap("Canvas/HUD/Trade/Lock");
    // Once confirmations for both sides are in, Lock goes off and both accept buttons become
    // usable.
    Feed(Lock(1), Lock(Partner));
    EXPECT_FALSE(Enabled("Lock"));
    EXPECT_TRUE(Interactable("Accept"));
    EXPECT_TRUE(Interactable("TargetAccept"));
    driver.Tap("Canvas/HUD/Trade/Accept");
    Feed(Agree(1), Agree(Partner));
    EXPECT_TRUE(tradeWindow->mySide().GetAgree());
    EXPECT_TRUE(tradeWindow->targetSide().GetAgree());
    EXPECT_FALSE(Interactable("Accept"));

    // Completion resets the window: the trade is no longer valid, the partner's box is emptied and
    // the target id returns to 0xFFFF, which means no partner.
    PlayerTradeCompleteTargetResponse done;
    done.Name = "Bob";
    Feed(done);
    EXPECT_FALSE(tradeWindow->Valid());
    EXPECT_EQ(chat->lines.back(), "bubble 65535 [] Trade successfully! with 'Bob'|PALEGREEN");
    EXPECT_FALSE(holder->inventoryTradeClient->GetSlots()[4].item.IsValidItem());
    EXPECT_EQ(tradeWindow->mySide().GetTarget(), 0xFFFF);

    // Exactly three requests also shows that the two refused AcceptTrade calls sent nothing.
    ASSERT_EQ(sink->sent.size(), 3u);
    EXPECT_NE(sink->At<PlayerTradeRequest>(0), nullptr);
    EXPECT_NE(sink->At<PlayerTradeLockRequest>(1), nullptr);
    EXPECT_NE(sink->At<PlayerTradeAgreeRequest>(2), nullptr);
}

// Player 12 gets a real avatar, so the messages are ignored for not coming from the partner rather
// than for an unknown id. The partner's lock at the end shows that the same kind of message does
// take effect from the right side.
TEST_F(TradeWindow, MessagesNamingAnotherPlayerLeaveBothSidesAlone) {
    Open();
    AddAvatar(12, {0, 0, 10});
    PlayerTradeMoneyTargetResponse gold;
    gold.ClientId = 12;
    gold.Money = 900;
    Feed(gold, Lock(12), Offer(12, Slot(1, Potion, 2, 0)));
    EXPECT_EQ(tradeWindow->targetSide().GetMoney(), 0);
    EXPECT_EQ(tradeWindow->mySide().GetMoney(), 0);
    EXPECT_FALSE(tradeWindow->targetSide().GetLock());
    EXPECT_FALSE(holder->inventoryTradeClient->GetSlots()[1].item.IsValidItem());
    EXPECT_TRUE(log.Contains("is not the trade partner"));
    Feed(Lock(Partner));
    EXPECT_TRUE(tradeWindow->targetSide().GetLock());
}

struct InviteRow {
    const char* name;
    float distance;
    // Covers the invitation only; whether an acceptance opens the trade is worked out from the
    // distance in the test.
    bool sent;
};

class TradeInvitation : public TradeWindow, public ::testing::WithParamInterface<InviteRow> {};

// The two limits differ exactly at 50: the invitation needs less than 50 and isn't sent, while the
// acceptance allows 50 and opens the trade. At 50.01 both fail.
TEST_P(TradeInvitation, NeedsLessThanFiftyAndHidesThePanel) {
    // The own unit is at the origin, so z alone is the distance.
    partner->transform().SetPosition({0, 0, GetParam().distance});
    tradeWindow->SetTradeInfo("Bob", Partner);
    tradeWindow->SendTradeRequest();
    EXPECT_EQ(sink->Only<PlayerTradeRequest>() != nullptr, GetParam().sent);
    EXPECT_FALSE(hub->targetInfo->enabled());
    // Accepting allows fifty.
    PlayerTradeFeedBackResponse accepted;
    // Fed whether or not an invitation went out, which tests the acceptance distance on its own.
    accepted.TargetId = Partner;
    accepted.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
    Feed(accepted);
    EXPECT_EQ(tradeWindow->Valid(), GetParam().distance <= 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, TradeInvitation,
                         ::testing::Values(InviteRow{"At49_99", 49.99f, true},
                                           InviteRow{"At50", 50.0f, false},
                                           InviteRow{"At50_01", 50.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike a partner who is too far away, a dead one or an id without an avatar (77) leaves the
// target panel open.
TEST_F(TradeWindow, ADeadOrUnknownPartnerIsNotInvitedAndThePanelStays) {
    partner->action = ZOR::Mobile::Enumerators::ActionEnums::GLAT_DIE;
    tradeWindow->SetTradeInfo("Bob", Partner);
    tradeWindow->SendTradeRequest();
    tradeWindow->SetTradeInfo("Nobody", 77);
    tradeWindow->SendTradeRequest();
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_TRUE(hub->targetInfo->enabled());
}

struct GoldRow {
    const char* name;
    const char* typed;
    // Nothing means that no request may be sent; 0 is a real request offering no gold.
    std::optional<std::int64_t> sent;
};

class TradeGold : public TradeWindow, public ::testing::WithParamInterface<GoldRow> {};

TEST_P(TradeGold, TheTypedAmountIsOfferedWithinTheGold) {
    Open();
    // Replaces the fixture's 5000 so that 1,000 is exactly all the gold and 1,001 is one too many.
    own->logic.CharData->Money = 1000;
    driver.Tap("Canvas/HUD/Trade/Money");
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(), "Please enter the amount of gold to be trade.");
    dialog->_dialogTextField->SetTextWithoutNotify(GetParam().typed);
    driver.Tap("Canvas/Dialog/Continue");
    const auto* offer = sink->Only<PlayerTradeMoneyRequest>();
    ASSERT_EQ(offer != nullptr, GetParam().sent.has_value());
    if (offer) {
        EXPECT_EQ(offer->Money, *GetParam().sent);
    }
}

// Grouping commas are accepted and blank text counts as zero, while a sign, a letter or too large
// an amount sends nothing.
INSTANTIATE_TEST_SUITE_P(Rows, TradeGold,
                         ::testing::Values(GoldRow{"Grouped", "1,000", 1000},
                                           GoldRow{"Blank", "  ", 0}, GoldRow{"Empty", "", 0},
                                           GoldRow{"Negative", "-5", std::nullopt},
                                           GoldRow{"AboveGold", "1,001", std::nullopt},
                                           GoldRow{"Letters", "12a", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// Asks once before any trade and once after the window was closed again; neither may bring up the
// dialog.
TEST_F(TradeWindow, GoldIsNotAskedForWithoutAnOpenWindow) {
    tradeWindow->TradeMoney();
    Open();
    hub->CloseTradeWindow();
    tradeWindow->TradeMoney();
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(TradeWindow, ItemsAreOfferedOnceAndWithdrawnWhileTradeIsOpen) {
    auto& potion = Put(*holder->inventory, 2, Potion, 3);
    auto& bound = Put(*holder->inventory, 5, Bound, 1);
    auto& target = holder->inventoryTrade->GetSlots()[1];
    EXPECT_FALSE(tradeWindow->MoveItemToTrade(potion, target));  // no trade open
    Open();
    EXPECT_FALSE(tradeWindow->MoveItemToTrade(bound, target));  // not tradeable
    // The target here is an inventory slot, not a place in the own trade box, so the move is
    // refused.
    EXPECT_FALSE(tradeWindow->MoveItemToTrade(potion, holder->inventory->GetSlots()[7]));
    ASSERT_TRUE(tradeWindow->MoveItemToTrade(potion, target));
    const auto* offer = sink->Only<PlayerTradeItemRegisterRequest>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Index, 1);
    EXPECT_EQ(offer->InventoryIndex, 2);
    // Reference 2 links trade slot 1 to the potion's inventory slot. From then on the potion
    // counts as offered, and a move to another trade slot is refused.
    Feed(Offer(1, Slot(1, Potion, 3, 2)));
    EXPECT_TRUE(tradeWindow->IsItemInTradeBox(potion));
    EXPECT_FALSE(tradeWindow->MoveItemToTrade(potion, holder->inventoryTrade->GetSlots()[2]));

    EXPECT_FALSE(tradeWindow->RemoveItem(holder->inventoryTrade->GetSlots()[0]));  // empty
    EXPECT_FALSE(tradeWindow->RemoveItem(holder->inventory->GetSlots()[2]));
    ASSERT_TRUE(tradeWindow->RemoveItem(target));
    // Two requests in total, one offer and one removal, so the refused moves and removals sent
    // nothing.
    ASSERT_EQ(sink->sent.size(), 2u);
    const auto* removal = sink->At<PlayerTradeItemRemoveRequest>(1);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->Index, 1);
}

// The inventory-space test: inventory slots filled, own offers (by inventory slot), partner
// offers (item, amount) and the answer.
struct SpaceRow {
    const char* name;
    int filled;
    // Inventory slots given away; the check counts them as free.
    std::vector<int> ownOffers;
    std::vector<std::pair<int, int>> incoming;
    bool fits;
};

class TradeSpace : public TradeWindow, public ::testing::WithParamInterface<SpaceRow> {};

TEST_P(TradeSpace, ThePartnersOfferMustFitWhatIsKept) {
    const SpaceRow& row = GetParam();
    for (int k = 0; k < row.filled; ++k)
        Put(*holder->inventory, static_cast<std::size_t>(k), Sword);
    // Replaces the sword just put in slot 0, so the number of filled slots stays the same.
    if (row.filled > 0)
        Put(*holder->inventory, 0, Potion, 95);  // a potion stack with room for 5
    Open();
    std::uint8_t index = 0;
    for (int source : row.ownOffers)
        Feed(Offer(1, Slot(index++, Sword, 1, static_cast<std::uint8_t>(source))));
    // The partner's box has its own numbering, which starts again at 0.
    index = 0;
    for (auto [item, amount] : row.incoming)
        Feed(Offer(Partner, Slot(index++, item, static_cast<std::uint16_t>(amount), 0)));
    const auto before = holder->inventory->GetSlots()[0].amount;
    EXPECT_EQ(tradeWindow->IsValidTradeInvenSpace(), row.fits);
    // The live inventory is untouched.
    EXPECT_EQ(holder->inventory->GetSlots()[0].amount, before);
    // Slot 23 is the last of 24 and the only free one in the rows with 23 filled, so an offer
    // wrongly placed there for good would show up here.
    EXPECT_EQ(holder->inventory->GetSlots()[23].item.IsValidItem(), row.filled == 24);
}

// Offers are placed one after another on what earlier ones left. Two potions of 3 onto the stack
// of 95 fail, since 95 + 3 = 98 leaves room for only 2 and no slot is free. Arrows of 20 and 30
// fit into one free slot, because the second joins the first.
INSTANTIATE_TEST_SUITE_P(
    Rows, TradeSpace,
    ::testing::Values(
        SpaceRow{"NothingIncoming", 24, {}, {}, true},
        SpaceRow{"FullInventory", 24, {}, {{Sword, 1}}, false},
        SpaceRow{"OwnOfferFreesItsSlot", 24, {5}, {{Sword, 1}}, true},
        SpaceRow{"FreedSlotTakenByTheFirst", 24, {5}, {{Sword, 1}, {Robe, 1}}, false},
        SpaceRow{"StackWithRoom", 24, {}, {{Potion, 5}}, true},
        SpaceRow{"StackWithoutRoom", 24, {}, {{Potion, 6}}, false},
        SpaceRow{"StackFilledByAnEarlierOffer", 24, {}, {{Potion, 3}, {Potion, 3}}, false},
        SpaceRow{"OneFreeSlotTwoItems", 23, {}, {{Sword, 1}, {Robe, 1}}, false},
        SpaceRow{"OneFreeSlotThenAStack", 23, {}, {{Arrow, 20}, {Arrow, 30}}, true},
        SpaceRow{"EmptyInventory", 0, {}, {{Sword, 1}, {Robe, 1}, {Arrow, 500}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradeWindow, AFullInventoryRefusesTheAgreement) {
    for (std::size_t k = 0; k < 24; ++k)
        Put(*holder->inventory, k, Sword);
    Open();
    Feed(Offer(Partner, Slot(0, Robe, 1, 0)), Lock(1));
    // Must follow the offer, which restarts the countdown; without the wait the refusal would be
    // the one asking to try again later.
    stepper.StepSeconds(3.1);
    tradeWindow->AcceptTrade();
    EXPECT_EQ(chat->lines.back(), Refusal("Unable to trade due to full inventory space."));
    EXPECT_TRUE(sink->sent.empty());
}

// Only time handed to FrameMove counts. With the hook removed, five seconds on the clock change
// nothing, and then one call with 3.0 ends the block.
TEST_F(TradeWindow, TheCountdownPausesWithoutFrameMoves) {
    Open();
    ownPlayer->onFrameMove = nullptr;
    stepper.StepSeconds(5.0);
    EXPECT_FALSE(tradeWindow->IsAgreeAble());
    tradeWindow->FrameMove(3.0f);
    EXPECT_TRUE(tradeWindow->IsAgreeAble());
}

// The first cancel comes with no trade open and still sends its request; the second goes through
// the Refuse button.
TEST_F(TradeWindow, CancellingAlwaysTellsTheServer) {
    tradeWindow->CancelTrade();
    Open();
    driver.Tap("Canvas/HUD/Trade/Refuse");
    ASSERT_EQ(sink->sent.size(), 2u);
    EXPECT_NE(sink->At<PlayerTradeCancelRequest>(0), nullptr);
    EXPECT_NE(sink->At<PlayerTradeCancelRequest>(1), nullptr);
}

}  // namespace
