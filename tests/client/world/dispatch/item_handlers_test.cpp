/*
 * Checks what server messages about items, gold, trades and upgrades do to the client's
 * containers, panels, chat lines and sounds. Messages are fed through the dispatch as in play, and
 * the tests then read the containers or the calls noted by the doubles. Requests the client sends
 * in answer end up in the sink, so the trade tests can check both what the player sees and what
 * goes out. Trades get a fixture of their own, with a dialog and a partner under id 9 whose name
 * holds markup, so that an unescaped text shows up at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "items/containers/inventory_data.h"
#include "items/panels/gui_xml.h"
#include "models/assets/default_charset.h"
#include "protocol/messages/messages.h"
#include "tests/client/items/containers/items_fixture.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/looks/i_player_equipment_client.h"
#include "ui/options/game_option.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ItemSlot = ZOR::Mobile::GameModels::Item::ItemSlot;

class ItemHandlers : public fixtures::Items {
protected:
    // Builds the slot as the server would send it. The item info is copied out of the instance, so
    // each message has its own. This also works for item 77, which has no definition.
    ItemSlot Slot(std::uint8_t index, int item, std::uint16_t turnNum,
                  std::uint8_t reference = 255) {
        ItemSlot slot;
        slot.Index = index;
        slot.ItemInfo = *Instance(item, turnNum);
        slot.ReferenceIndex = reference;
        return slot;
    }
    std::vector<std::string> Lines() const { return chat->lines; }
    // Gives the text the chat double records for a system line: Line("Inventory is Full!",
    // "DISABLE") becomes "bubble 65535 [] Inventory is Full!|DISABLE".
    static std::string Line(const std::string& text, const char* colour) {
        return "bubble 65535 [] " + text + "|" + colour;
    }
};

TEST_F(ItemHandlers, InsertReleaseAndStackCounts) {
    PlayerInventoryInsertResponse insert;
    insert.ItemSlot = Slot(4, Sword, 5);
    Feed(insert);
    // A reference, not a copy: the checks further down read the same slot again after each message
    // and see its new state.
    const auto& slot = holder->inventory->GetSlots()[4];
    EXPECT_EQ(slot.amount, 1);  // a single item counts one whatever the server says
    EXPECT_EQ(slot.item.ItemInfo->TurnNum, 1);

    PlayerInventorySlotUpdateResponse count;
    count.Index = 4;
    // Unlike the insert above, a count update is taken as sent, so even the sword's slot goes to
    // 9.
    count.TurnNum = 9;
    Feed(count);
    EXPECT_EQ(slot.amount, 9);
    // The item has to survive the update, since the message carries a count and no item.
    EXPECT_EQ(slot.item.mainId, Sword);
    // An empty slot takes the new count with its empty item.
    count.Index = 5;
    Feed(count);
    EXPECT_FALSE(holder->inventory->GetSlots()[5].item.IsValidItem());
    EXPECT_EQ(holder->inventory->GetSlots()[5].amount, 9);

    PlayerItemSlotReleaseResponse release;
    release.Index = 4;
    release.ItemSlotTypeEnum = ItemSlotTypeEnum::Inventory;
    Feed(release);
    // Releasing clears both the item and the count; a count left behind would show on an empty
    // slot.
    EXPECT_FALSE(slot.item.IsValidItem());
    EXPECT_EQ(slot.amount, 0);
    release.Index = 300;  // no slot has a 16-bit index
    Feed(release);
    // An index past the end is logged and dropped before it can reach the slot array.
    EXPECT_TRUE(log.Contains("slot 300 does not exist"));

    // A missing definition empties the slot with amount 0.
    insert.ItemSlot = Slot(6, 77, 4);
    Feed(insert);
    EXPECT_FALSE(holder->inventory->GetSlots()[6].item.IsValidItem());
    EXPECT_EQ(holder->inventory->GetSlots()[6].amount, 0);
}

TEST_F(ItemHandlers, ALockerStackUpdateReadsTheChannelItNames) {
    // The open tab is 0 while the message names channel 3. The update has to follow the message
    // and not the tab.
    locker->tab = 0;
    Put(*own->channels[3], 2, Potion, 5);
    PlayerItemSlotUpdateResponse m;
    m.Index = 2;
    m.TurnNum = 11;
    m.ItemSlotTypeEnum = ItemSlotTypeEnum::Locker;
    m.Channel = 3;
    Feed(m);
    EXPECT_EQ(own->channels[3]->GetSlots()[2].amount, 11);
    EXPECT_EQ(own->channels[3]->GetSlots()[2].item.mainId, Potion);
    // Neither the open channel nor the locker on display may change, as they show another tab.
    EXPECT_EQ(own->channels[0]->GetSlots()[2].amount, 0);
    EXPECT_EQ(holder->locker->GetSlots()[2].amount, 0);
    // There is no channel 9, so the handler has to report it and not index with it.
    m.Channel = 9;
    Feed(m);
    EXPECT_TRUE(log.Contains("channel 9"));
    // A slot type that is neither inventory nor locker. The message is fed to show that the
    // handler gets through it.
    m.ItemSlotTypeEnum = ItemSlotTypeEnum::Npc;
    Feed(m);
}

TEST_F(ItemHandlers, StorageItemsAndGold) {
    // This time the open tab and the message's channel are the same, so the item must appear in
    // the stored channel and also in the locker on display.
    locker->tab = 1;
    PlayerRequireStorageItemResponse item;
    item.ItemSlot = Slot(0, Arrow, 120);
    item.Channel = 1;
    Feed(item);
    EXPECT_EQ(own->channels[1]->GetSlots()[0].amount, 120);
    EXPECT_EQ(holder->locker->GetSlots()[0].amount, 120);
    PlayerRequireGetStorageResponse get;
    get.Money = 500;
    PlayerRequireStorageUpdateMoneyResponse update;
    update.Money = 700;
    Feed(get, update);
    // Both messages set the gold on the panel to the amount they carry; the 700 replaces the 500
    // and is not added to it.
    EXPECT_EQ(locker->money, (std::vector<std::int64_t>{500, 700}));
}

TEST_F(ItemHandlers, OwnGoldAndPickUpAnswers) {
    auto* ownUnit = AddOwn();
    // Placed on the own unit by hand, because the gold is checked there as well as in the
    // character data.
    auto* data = ownUnit->gameObject().AddComponent<items::InventoryData>();
    PlayerPickupMoneyResponse gold;
    // Money is the new total and is stored as it is. PickUpAmount serves the chat text only: 1500
    // is kept and 250 is reported.
    gold.Money = 1500;
    gold.PickUpAmount = 250;
    Feed(gold);
    EXPECT_EQ(data->money, 1500);
    EXPECT_EQ(own->logic.CharData->Money, 1500);
    PlayerUpdateMoneyResponse money;
    money.Money = 20;
    PlayerPickupItemResponse picked;
    picked.ItemId = {Potion, 0};
    PlayerPickupItemResponse unknown;
    // There is no definition for 77 and so no name to show; the pick-up gives no line.
    unknown.ItemId = {77, 0};
    PlayerItemTakeResponse full;
    full.PlayerItemTakeEnum = PlayerItemTakeEnum::EMTAKE_FB_INVEN_ERROR;
    PlayerItemTakeResponse far;
    // Being too far away gives no line either, in contrast to the full inventory.
    far.PlayerItemTakeEnum = PlayerItemTakeEnum::EMTAKE_FB_DISTANCE;
    Feed(money, picked, unknown, full, far);
    EXPECT_EQ(data->money, 20);
    // Chat is not cleared between the two feeds, so the gold line from the first stands at the
    // front. Of the five messages fed after it only the known item and the full inventory add a
    // line.
    EXPECT_EQ(Lines(), (std::vector<std::string>{Line("Gained '250' gold.", "PALEGREEN"),
                                                 Line("Pick up item 'item1'.", "PALEGREEN"),
                                                 Line("Inventory is Full!", "DISABLE")}));
}

TEST_F(ItemHandlers, AnotherPlayersEquipmentDressesTheAvatar) {
    // Declared inside the test because nothing else needs it. It has to be a component and the
    // interface at once to be found on the avatar's object.
    struct Look : engine::Component, ui::IPlayerEquipmentClient {
        std::vector<std::string> worn;
        void Initialize() override {}
        void OnEquipItem(ZOR::Mobile::Enumerators::WearPositionEnum position,
                         const ZOR::Mobile::GameModels::ItemClient& item) override {
            worn.push_back(std::to_string(static_cast<int>(position)) + " " +
                           item.ItemId.ToString());
        }
    };
    auto* avatar = AddAvatar(7);
    auto* look = avatar->gameObject().AddComponent<Look>();
    ItemSlotUpdateResponse m;
    m.ClientId = 7;
    // The message carries two slots, each with its own type. This one belongs to the inventory and
    // must not dress the avatar; the second one is equipment and must.
    m.ItemSlot1 = Slot(3, Potion, 1);
    m.ItemSlotTypeEnum1 = ItemSlotTypeEnum::Inventory;
    m.ItemSlot2 = Slot(1, Sword, 1);
    m.ItemSlotTypeEnum2 = ItemSlotTypeEnum::Equipment;
    Feed(m);
    ASSERT_EQ(look->worn.size(), 1u);
    // Slot index 1 is the right hand, and the helper turns it into the wear position. Asking the
    // helper here keeps the position's number out of the test. The "2/0" is the id of the sword.
    EXPECT_EQ(look->worn[0], std::to_string(static_cast<int>(
                                 ZOR::Mobile::Helper::ItemHelper::GetWearPositionBySimpleSlot(
                                     ZOR::Mobile::Enumerators::SimpleSlotEnum::RightHand))) +
                                 " 2/0");
    // The own containers are untouched by another player's change.
    EXPECT_EQ(holder->equipment->GetSlots()[1].amount, 0);
    // Index 9 matches no place on the body, so the list of worn pieces must not grow.
    m.ItemSlot2 = Slot(9, Sword, 1);
    Feed(m);
    EXPECT_EQ(look->worn.size(), 1u);
}

// ---- trade ----

class TradeConversation : public ItemHandlers {
protected:
    TradeConversation() {
        auto* gui = services->AddComponent<items::GuiXML>();
        // Labels for the dialog's buttons; the unused places are left empty.
        gui->MODAL_BUTTON = {"Yes", "No", "", "", "", "", ""};
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        dialog = &ui::BuildDialog(canvas);
        // The own player stands at the origin, so the partner's z is the distance between them.
        // The 50 used here is the greatest distance at which a trade still opens.
        AddOwn({0, 0, 0});
        partner = AddAvatar(9, {0, 0, 50});
        handler->GetPlayer(9)->charName = "<b>Bob</b>";
        // Makes 9 the current partner. Messages about one side of the trade are checked against
        // this id, and one from another player is dropped.
        trade->theirs.target = 9;
    }
    ui::GenericDialogBox* dialog = nullptr;
    // Built from the fixture's stepper, a base class member that already exists when this one is
    // set up.
    engine::testing::UiDriver driver{stepper};
    doubles::RecordingAvatar* partner = nullptr;
};

TEST_F(TradeConversation, AnInvitationIsRefusedAtOnceWhenTheOptionIsOn) {
    // The options panel with its "RefuseTrade" switch on; it is never started here.
    auto* options = services->AddComponent<ui::GameOption>();
    options->SetEnabled(false);
    auto& toggleObject = engine::RectTransform::Create("RefuseTrade");
    auto* toggle = toggleObject.gameObject().AddComponent<engine::Toggle>();
    // Sets the switch without raising its change event, so that no listener of the options panel
    // runs.
    toggle->SetIsOnWithoutNotify(true);
    options->refuseTrade = engine::Ref<engine::Toggle>(toggle);
    PlayerTradeTargetResponse m;
    m.MasterId = 9;
    Feed(m);
    // The refusal goes out in answer to the invitation itself, without a tap from the player.
    const auto* answer = sink->Only<PlayerTradeTargetAnswerRequest>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->MasterId, 9);
    EXPECT_EQ(answer->AnswerEnum, TradeAnswerEnum::EMTRADE_CANCEL);
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           Line("'&lt;b>Bob&lt;/b>' had automatically declined the trade "
                                "request.",
                                "DISABLE")});
    EXPECT_FALSE(dialog->IsShown());
    // The trade panel is not told who the other player is, since no trade is about to begin.
    EXPECT_TRUE(trade->calls.empty());
}

TEST_F(TradeConversation, AnInvitationAsksAndAnswers) {
    PlayerTradeTargetResponse m;
    m.MasterId = 9;
    Feed(m);
    // The panel gets the name as sent. Escaping is done where the text is shown, as the dialog's
    // message below proves.
    EXPECT_EQ(trade->calls, std::vector<std::string>{"SetTradeInfo <b>Bob</b> 9"});
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(), "Do you wish to trade with '&lt;b>Bob&lt;/b>'?");
    // Nothing may go out before the player has chosen.
    EXPECT_TRUE(sink->sent.empty());
    // Confirms the dialog; the answer is looked for after a further step.
    driver.Tap("Canvas/Dialog/Continue");
    stepper.Step();
    const auto* answer = sink->Only<PlayerTradeTargetAnswerRequest>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->MasterId, 9);
    EXPECT_EQ(answer->AnswerEnum, TradeAnswerEnum::EMTRADE_OK);
    m.MasterId = 44;  // nobody in view
    Feed(m);
    // The count is still 1, so the invitation from an unknown player did not set up a trade.
    EXPECT_EQ(trade->calls.size(), 1u);
}

// The distance to the partner, the trade panel's own say on whether a trade can start, and whether
// the window should open.
struct DistanceRow {
    const char* name;
    float distance;
    bool canStart;
    bool opens;
};

class TradeDistance : public TradeConversation,
                      public ::testing::WithParamInterface<DistanceRow> {};

TEST_P(TradeDistance, AcceptedInvitationOpensOrCancels) {
    // Has to be set before the message is fed, because the distance is judged when the partner's
    // answer arrives.
    partner->transform().SetPosition({0, 0, GetParam().distance});
    trade->canStart = GetParam().canStart;
    PlayerTradeFeedBackResponse m;
    m.TargetId = 9;
    m.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
    Feed(m);
    // When the partner agreed but the trade cannot open, the client must send a cancel and leave
    // the window shut.
    if (GetParam().opens) {
        EXPECT_EQ(panels->calls, std::vector<std::string>{"OpenTradeWindow"});
        EXPECT_EQ(trade->calls.back(), "SetTradeInfo <b>Bob</b> 9");
        EXPECT_TRUE(sink->sent.empty());
    } else {
        EXPECT_TRUE(panels->calls.empty());
        EXPECT_NE(sink->Only<PlayerTradeCancelRequest>(), nullptr);
    }
}

// The limit is inclusive: 50 opens and 50.01 does not. The last row is well within reach at 10, so
// its refusal can only come from canStart. The names become part of the test names, where only
// letters, digits and underscores may stand.
INSTANTIATE_TEST_SUITE_P(Rows, TradeDistance,
                         ::testing::Values(DistanceRow{"At50", 50.0f, true, true},
                                           DistanceRow{"At50_01", 50.01f, true, false},
                                           DistanceRow{"CannotStart", 10.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradeConversation, OffersLocksAgreementsAndTheEnd) {
    PlayerTradeFeedBackResponse declined;
    declined.TargetId = 9;
    declined.AnswerEnum = TradeAnswerEnum::EMTRADE_CANCEL;
    PlayerTradeMoneyTargetResponse mine;
    // The id decides the side: the own one goes to myTrade, the partner's 9 to targetTrade.
    mine.ClientId = handler->clientId;
    mine.Money = 300;
    PlayerTradeItemRegistrationTargetResponse theirs;
    theirs.ClientId = 9;
    // Slot 2 of the partner's offer with a count of 6. The 14 is the reference index, which must
    // arrive unchanged.
    theirs.ItemSlot = Slot(2, Potion, 6, 14);
    PlayerTradeLockTargetResponse lock;
    lock.ClientId = 9;
    lock.LockEnum = TradeLockFeedBackEnum::EMTRADE_LOCK_OK;
    PlayerTradeAgreeTargetResponse early;
    early.ClientId = 9;
    // This answer gives the player a chat line and must not mark either side as agreed.
    early.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_TIME;
    PlayerTradeAgreeTargetResponse agree;
    agree.ClientId = handler->clientId;
    agree.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_OK;
    PlayerTradeCompleteTargetResponse done;
    done.Name = "<i>Bob</i>";
    Feed(declined, mine, theirs, lock, early, agree, done);
    // The calls follow the order of the feed. Agreement is blocked twice before the partner's lock
    // is set, and the data is reset last, after the own side has agreed.
    EXPECT_EQ(trade->calls,
              (std::vector<std::string>{"myTrade.money 300", "BlockAgree", "BlockAgree",
                                        "targetTrade.SetLock", "myTrade.SetAgree", "ResetData"}));
    const auto& slot = trade->theirs.box->GetSlots()[2];
    EXPECT_EQ(slot.amount, 6);
    EXPECT_EQ(slot.referenceIndex, 14);
    // The first line takes the name from the unit in view, with its bold tag. The last takes it
    // from the closing message, with the italic one. Both have to be escaped.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           Line("'&lt;b>Bob&lt;/b>' had declined the trade request.", "DISABLE"),
                           Line("Please try to confirm the trade again later.", "DISABLE"),
                           Line("Trade successfully! with '&lt;i>Bob&lt;/i>'", "PALEGREEN")}));
    EXPECT_EQ(panels->calls, std::vector<std::string>{"CloseTradeWindow"});
}

TEST_F(TradeConversation, ASideMessageAboutNeitherPlayerIsIgnored) {
    PlayerTradeMoneyTargetResponse gold;
    // Id 10 is neither the own player nor the partner, so none of the four messages may touch
    // either side.
    gold.ClientId = 10;
    gold.Money = 50;
    PlayerTradeLockTargetResponse lock;
    lock.ClientId = 10;
    lock.LockEnum = TradeLockFeedBackEnum::EMTRADE_LOCK_OK;
    PlayerTradeAgreeTargetResponse agree;
    agree.ClientId = 10;
    agree.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_OK;
    PlayerTradeItemRegistrationTargetResponse item;
    item.ClientId = 10;
    item.ItemSlot = Slot(1, Potion, 2);
    Feed(gold, lock, agree, item);
    EXPECT_TRUE(trade->calls.empty());
    EXPECT_FALSE(trade->theirs.box->GetSlots()[1].item.IsValidItem());
    // One log line for each of the four messages, so none of them was dropped in silence.
    EXPECT_EQ(log.Count("is not the trade partner"), 4u);
}

TEST_F(TradeConversation, ACancelOfUnknownReasonStillEndsTheTrade) {
    PlayerTradeCancelTargetResponse m;
    // A number outside the known reasons. There is no text for it, so the chat line is empty, but
    // the data is still reset and the panels are still hidden.
    m.CancelEnum = static_cast<TradeCancelTargetEnum>(42);
    Feed(m);
    EXPECT_EQ(Lines(), std::vector<std::string>{Line("", "DISABLE")});
    EXPECT_EQ(trade->calls, std::vector<std::string>{"ResetData"});
    EXPECT_EQ(panels->calls, std::vector<std::string>{"HideTradeAndInventory"});
}

// ---- upgrade ----

struct GrindRow {
    const char* name;
    ItemGrindingResultEnum result;
    bool reset;
    bool terminate;
    std::vector<std::string> lines;
    const char* shown;
    const char* sound;
};

class Grinding : public ItemHandlers, public ::testing::WithParamInterface<GrindRow> {};

TEST_P(Grinding, LinesCaptionAndSound) {
    // The sound names come from this charset. Each is set to a different word, so the recorded
    // call tells which entry was picked.
    auto* charset = services->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
    charset->defaultCharset = std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
    charset->defaultCharset->GRINDING_SUCCEED = "succeed";
    charset->defaultCharset->GRINDING_FAIL = "fail";
    charset->defaultCharset->GRINDING_RESET = "reset";
    charset->defaultCharset->GRINDING_BROKEN = "broken";
    PlayerGrindingResponse m;
    m.GrindingResultEnum = GetParam().result;
    m.IsReset = GetParam().reset;
    m.IsTerminate = GetParam().terminate;
    Feed(m);
    std::vector<std::string> chatLines;
    std::vector<std::string> feedback;
    for (const auto& l : GetParam().lines) {
        // Only success is shown in the bright colour; each line of a failure uses the other one,
        // including the second line.
        const bool good = GetParam().result == ItemGrindingResultEnum::EMGRINDING_SUCCEED;
        chatLines.push_back(Line(l, good ? "LIGHTSKYBLUE" : "DISABLE"));
        feedback.push_back(l + "|" + (good ? "LIGHTSKYBLUE" : "DISABLE"));
    }
    EXPECT_EQ(Lines(), chatLines);
    // The hud repeats the chat lines in the same order and colour, without the bubble prefix.
    EXPECT_EQ(hud->feedback, feedback);
    EXPECT_EQ(upgrade->shown, std::vector<std::string>{GetParam().shown});
    EXPECT_EQ(audio->calls, std::vector<std::string>{"PlaySfx " + std::string(GetParam().sound)});
}

// Reset and Terminate are both failures with a second line. With both flags set, as in the last
// row, Terminate wins: its text takes the place of the reset text, and the sound is "broken"
// instead of "reset". The panel shows "fail" in all three failing rows.
INSTANTIATE_TEST_SUITE_P(
    Rows, Grinding,
    ::testing::Values(GrindRow{"Success",
                               ItemGrindingResultEnum::EMGRINDING_SUCCEED,
                               false,
                               false,
                               {"Upgrade successful!"},
                               "success",
                               "succeed"},
                      GrindRow{"Fail",
                               ItemGrindingResultEnum::EMGRINDING_FAIL,
                               false,
                               false,
                               {"Upgrade failed!"},
                               "fail",
                               "fail"},
                      GrindRow{"Reset",
                               ItemGrindingResultEnum::EMGRINDING_FAIL,
                               true,
                               false,
                               {"Upgrade failed!",
                                "Upgrade failed! The level and stats of the item reverted "
                                "to 0."},
                               "fail",
                               "reset"},
                      GrindRow{"Terminate",
                               ItemGrindingResultEnum::EMGRINDING_FAIL,
                               true,
                               true,
                               {"Upgrade failed!", "Transformation failed in progress."},
                               "fail",
                               "broken"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
