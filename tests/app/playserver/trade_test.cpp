/*
 * Plays trades between two or three connected players on a GameWorld and checks both what the
 * account store holds afterwards and what each client was told. Start builds the world and must
 * come first; Enter then creates a character with its items and gold and brings it into view. Open
 * carries out the invitation and its acceptance, Offer and Gold put things on the table, and
 * LockAndAgree brings the trade to its end. Traders talk to the world over separate connections,
 * so the tests wait for a notice or a log line wherever one player's step depends on another's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/playserver/game_world.h"
#include "protocol/messages/requests/trade_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/trade_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/playserver/wire_player.h"

namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using fixtures::Eventually;
using ZOR::Mobile::GameModels::SNativeID;
using ZOR::Mobile::GameModels::Item::ItemInfo;

constexpr const char* Password = "pw-Trade7";
const SNativeID Scroll{5, 0};   // may not be traded
const SNativeID Cap{2, 0};      // may be traded, does not pile
const SNativeID Draught{3, 0};  // may be traded, piles up to 50

// Two or three players on a game world of their own, with what their characters carry.
class TradeTest : public ::testing::Test {
protected:
    // An item to place in the inventory before the character is created; slot must be below 24,
    // the number of slots Enter makes.
    struct Carried {
        std::size_t slot;
        SNativeID id;
        std::uint16_t count = 1;
    };
    // Owns the player's connection, so it can be moved but not copied, and resetting peer is how a
    // test makes the player drop out. The arrow operator reaches through to the connection, which
    // lets tests write trader->Send.
    struct Trader {
        std::unique_ptr<fixtures::WirePlayer> peer;
        std::string characterId;
        std::uint16_t clientId = 0;
        fixtures::WirePlayer* operator->() const { return peer.get(); }
    };

    // Must run before Enter. Calling it again replaces the world but keeps the accounts, so names
    // used in an earlier round are still taken. With the default of 0 a trade can be agreed
    // without waiting.
    void Start(double agreeBlockSeconds = 0) {
        app::GameWorld::Options options;
        // Short steps keep the waits in these tests short.
        options.stepSeconds = 0.01;
        options.tradeAgreeBlockSeconds = agreeBlockSeconds;
        world = std::make_unique<app::GameWorld>(accounts, data, options,
                                                 [this](const std::string& line) {
                                                     std::lock_guard lock(logMutex);
                                                     log.push_back(line);
                                                 });
    }
    // Returns only when the character is in the world and in view, so the caller can invite it
    // straight away. The name must be unused, as the user name and mail address are made from it
    // too.
    Trader Enter(const std::string& name, const std::vector<Carried>& items, std::int64_t money) {
        const std::string user = "user-" + name;
        EXPECT_FALSE(accounts.Register({user, Password, "1234", user + "@example.org"}));
        auto account = accounts.AccountOfToken(accounts.Login(user, Password)->accessToken);
        app::AccountStore::CharData character;
        character.Name = name;
        character.SaveMap = 2;
        character.Money = money;
        // The slots are filled with default items, not null pointers, so that the next loop can
        // set the carried ones in place by index.
        for (int k = 0; k < 24; ++k)
            character.InventoryItemsData.push_back(std::make_shared<ItemInfo>());
        for (const auto& carried : items) {
            character.InventoryItemsData[carried.slot]->Id = carried.id;
            character.InventoryItemsData[carried.slot]->TurnNum = carried.count;
        }
        EXPECT_FALSE(accounts.CreateCharacter(account->userId, character));
        // A fresh lookup after the character was created; being the newest, it is the last in the
        // account's list.
        account = accounts.AccountOfToken(accounts.Login(user, Password)->accessToken);
        Trader trader{std::make_unique<fixtures::WirePlayer>(world->port()),
                      account->characters.back()->Id};
        const auto* validated = trader->Validate(account->userId, Password, trader.characterId);
        EXPECT_NE(validated, nullptr);
        // On a failed validation the id stays 0 and the test goes on to report its failures, where
        // reading through the null pointer would end the run.
        trader.clientId = validated ? validated->ClientId : 0;
        trader->Send(Req::RequiredReadyRequest{});
        // Sending the ready request is not enough: an invitation needs its target in the map, so
        // this waits until the world lists the player as in view.
        EXPECT_TRUE(Eventually([&] {
            auto players = world->Players();
            return std::any_of(players.begin(), players.end(),
                               [&](const auto& p) { return p.name == name && p.inView; });
        }));
        return trader;
    }
    // A trade open between the two, the first having invited the second.
    void Open(Trader& inviter, Trader& invited) {
        // Counted beforehand because a trader may have been through a trade already. When Bram,
        // once the invited side, later invites Cora, he holds one feedback message, and the wait
        // below must look for the second, not be met by the first.
        const std::size_t invitations = Count<Res::PlayerTradeTargetResponse>(invited);
        const std::size_t toInviter = Count<Res::PlayerTradeFeedBackResponse>(inviter);
        const std::size_t toInvited = Count<Res::PlayerTradeFeedBackResponse>(invited);
        Req::PlayerTradeRequest invite;
        invite.TargetId = invited.clientId;
        inviter->Send(invite);
        // The answer goes over the other player's connection, which has no order relative to the
        // inviter's. Waiting for the invitation to arrive makes sure there is one to answer.
        ASSERT_TRUE(Eventually(
            [&] { return Count<Res::PlayerTradeTargetResponse>(invited) == invitations + 1; }));
        EXPECT_EQ(invited->Received<Res::PlayerTradeTargetResponse>().back()->MasterId,
                  inviter.clientId);
        Req::PlayerTradeTargetAnswerRequest yes;
        yes.MasterId = inviter.clientId;
        yes.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
        invited->Send(yes);
        // Both sides must have heard before Open returns, so that either may make an offer at
        // once.
        ASSERT_TRUE(Eventually([&] {
            return Count<Res::PlayerTradeFeedBackResponse>(inviter) == toInviter + 1 &&
                   Count<Res::PlayerTradeFeedBackResponse>(invited) == toInvited + 1;
        }));
        // Each side's window opens naming the other.
        const auto* answer = inviter->Received<Res::PlayerTradeFeedBackResponse>().back();
        const auto* opened = invited->Received<Res::PlayerTradeFeedBackResponse>().back();
        EXPECT_EQ(answer->TargetId, invited.clientId);
        EXPECT_EQ(answer->AnswerEnum, TradeAnswerEnum::EMTRADE_OK);
        EXPECT_EQ(opened->TargetId, inviter.clientId);
        EXPECT_EQ(opened->AnswerEnum, TradeAnswerEnum::EMTRADE_OK);
    }
    // The first number is the place in the trade window, the second the inventory slot the item
    // comes from. Nothing is awaited, so the caller must wait for the notice if its next step
    // needs the offer in place.
    static void Offer(Trader& trader, std::uint16_t tradeSlot, std::uint16_t inventorySlot) {
        Req::PlayerTradeItemRegisterRequest offer;
        offer.Index = tradeSlot;
        offer.InventoryIndex = inventorySlot;
        trader->Send(offer);
    }
    // Money is signed, which lets the refusal test send -1.
    static void Gold(Trader& trader, std::int64_t money) {
        Req::PlayerTradeMoneyRequest offer;
        offer.Money = money;
        trader->Send(offer);
    }
    // For a trader's first trade only, as the lock notices are counted from zero. It returns
    // without waiting for the outcome, which may be a completed or a cancelled trade.
    static void LockAndAgree(Trader& a, Trader& b) {
        a->Send(Req::PlayerTradeLockRequest{});
        b->Send(Req::PlayerTradeLockRequest{});
        // A lock is announced to both sides, so two notices at one of them mean that both are
        // locked. Agreeing earlier would be refused, as the test on agreeing shows.
        ASSERT_TRUE(Eventually(
            [&] { return a->Received<Res::PlayerTradeLockTargetResponse>().size() == 2; }));
        a->Send(Req::PlayerTradeAgreeRequest{});
        b->Send(Req::PlayerTradeAgreeRequest{});
    }
    // Reads the stored character, not what a client was told, so a test can check the two against
    // each other.
    std::shared_ptr<const app::AccountStore::CharData> Record(const Trader& trader) const {
        return accounts.Character(trader.characterId);
    }
    // An empty slot counts as 0 whatever its TurnNum still says, so a slot that was given away can
    // be checked by its count alone.
    static std::pair<SNativeID, std::uint16_t> SlotOf(const app::AccountStore::CharData& c,
                                                      std::size_t slot) {
        const auto& entry = c.InventoryItemsData.at(slot);
        return {entry->Id, entry->Id.IsValidNativeID() ? entry->TurnNum : std::uint16_t{0}};
    }
    template <class M>
    static std::size_t Count(Trader& trader) {
        return trader->Received<M>().size();
    }
    // Looks for part of a line, so a test need not know the whole wording.
    bool Logged(const std::string& part) {
        std::lock_guard lock(logMutex);
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    app::AccountStore accounts;
    app::WorldData data = app::WorldData::Load(std::string(ZOR_SOURCE_DIR) + "/data");
    std::mutex logMutex;
    std::vector<std::string> log;
    // Declared last so that it is destroyed first: the accounts and data it was built from, and
    // the mutex and lines its log callback uses, are still there while it shuts down.
    std::unique_ptr<app::GameWorld> world;
};

TEST_F(TradeTest, BothAgreedOffersSwapInBothRecordsAndEachClientIsToldItsSlotsAndGold) {
    Start();
    Trader rowan = Enter("Rowan", {{0, Cap}, {1, Draught, 5}}, 1000);
    Trader bram = Enter("Bram", {{0, Draught, 3}, {1, Draught, 48}}, 50);
    Open(rowan, bram);
    Offer(rowan, 0, 0);
    Gold(rowan, 300);
    Offer(bram, 2, 0);
    // An item offer is told to both sides, so Bram counts Rowan's and his own; only Rowan offered
    // gold.
    ASSERT_TRUE(Eventually([&] {
        return Count<Res::PlayerTradeItemRegistrationTargetResponse>(bram) == 2 &&
               Count<Res::PlayerTradeMoneyTargetResponse>(bram) == 1;
    }));
    // The partner sees the offer under the offering side's id, with the inventory slot it is in.
    const auto* seen = bram->Received<Res::PlayerTradeItemRegistrationTargetResponse>().front();
    EXPECT_EQ(seen->ClientId, rowan.clientId);
    ASSERT_TRUE(seen->ItemSlot && seen->ItemSlot->ItemInfo);
    EXPECT_EQ(seen->ItemSlot->Index, 0);
    EXPECT_EQ(seen->ItemSlot->ReferenceIndex, 0);
    EXPECT_TRUE(seen->ItemSlot->ItemInfo->Id == Cap);
    EXPECT_EQ(bram->Received<Res::PlayerTradeMoneyTargetResponse>().front()->Money, 300);

    LockAndAgree(rowan, bram);
    ASSERT_TRUE(Eventually([&] {
        return Count<Res::PlayerTradeCompleteTargetResponse>(rowan) == 1 &&
               Count<Res::PlayerTradeCompleteTargetResponse>(bram) == 1;
    }));
    EXPECT_EQ(rowan->Received<Res::PlayerTradeCompleteTargetResponse>()[0]->Name, "Bram");
    EXPECT_EQ(bram->Received<Res::PlayerTradeCompleteTargetResponse>()[0]->Name, "Rowan");
    // Like a lock, each agreement is told to both sides: his own and Bram's make two.
    EXPECT_EQ(Count<Res::PlayerTradeAgreeTargetResponse>(rowan), 2u);

    // The draughts take the slot the cap left, the first free one; the cap the draughts' slot.
    auto r = Record(rowan);
    auto b = Record(bram);
    // Rowan pays 300 of his 1000 and keeps 700; Bram goes from 50 to 350.
    EXPECT_EQ(r->Money, 700);
    EXPECT_EQ(b->Money, 350);
    // Rowan's own pile of 5 in slot 1 would have had room, since 5 + 3 is well under 50, but slot
    // 0 comes before it. The pile is therefore left alone.
    EXPECT_EQ(SlotOf(*r, 0), std::pair(Draught, std::uint16_t{3}));
    EXPECT_EQ(SlotOf(*r, 1), std::pair(Draught, std::uint16_t{5}));
    EXPECT_EQ(SlotOf(*b, 0), std::pair(Cap, std::uint16_t{1}));
    EXPECT_EQ(SlotOf(*b, 1), std::pair(Draught, std::uint16_t{48}));

    const auto* inserted = rowan->Received<Res::PlayerInventoryInsertResponse>().at(0);
    ASSERT_TRUE(inserted->ItemSlot && inserted->ItemSlot->ItemInfo);
    EXPECT_EQ(inserted->ItemSlot->Index, 0);
    EXPECT_EQ(inserted->ItemSlot->ItemInfo->TurnNum, 3);
    EXPECT_EQ(rowan->Received<Res::PlayerUpdateMoneyResponse>().at(0)->Money, 700);
    EXPECT_EQ(bram->Received<Res::PlayerInventoryInsertResponse>().at(0)->ItemSlot->Index, 0);
    EXPECT_EQ(bram->Received<Res::PlayerUpdateMoneyResponse>().at(0)->Money, 350);
    // Slot 0 was emptied and filled again by the same trade, so the insert message says all there
    // is to say; a release is for a slot that ends up empty.
    EXPECT_TRUE(rowan->Received<Res::PlayerItemSlotReleaseResponse>().empty());
}

TEST_F(TradeTest, AnOfferThatOnlyLeavesIsReleasedAndAPileGrowsInPlace) {
    Start();
    Trader rowan = Enter("Rowan", {{0, Scroll}, {1, Draught, 10}, {2, Draught, 5}}, 0);
    // The scroll keeps slot 0 occupied, so no free slot lies ahead of the pile in slot 1 and the
    // draughts join it.
    Trader bram = Enter("Bram", {{0, Scroll}, {1, Draught, 40}}, 0);
    Open(rowan, bram);
    Offer(rowan, 0, 2);
    ASSERT_TRUE(Eventually(
        [&] { return Count<Res::PlayerTradeItemRegistrationTargetResponse>(bram) == 1; }));
    LockAndAgree(rowan, bram);
    ASSERT_TRUE(
        Eventually([&] { return Count<Res::PlayerTradeCompleteTargetResponse>(bram) == 1; }));
    // 40 held and 5 received make 45, still within the 50 a pile may hold.
    EXPECT_EQ(SlotOf(*Record(bram), 1), std::pair(Draught, std::uint16_t{45}));
    EXPECT_EQ(SlotOf(*Record(rowan), 2).second, 0);
    // A pile that grows is reported as an update of its slot, with the new total and not the
    // amount added.
    const auto* grown = bram->Received<Res::PlayerInventorySlotUpdateResponse>().at(0);
    EXPECT_EQ(grown->Index, 1);
    EXPECT_EQ(grown->TurnNum, 45);
    // Needs its own wait: the one above was for a message on Bram's connection and says nothing of
    // what has reached Rowan.
    ASSERT_TRUE(Eventually([&] { return Count<Res::PlayerItemSlotReleaseResponse>(rowan) == 1; }));
    EXPECT_EQ(rowan->Received<Res::PlayerItemSlotReleaseResponse>()[0]->Index, 2);
}

// All of these requests come from Rowan over one connection, so they are handled in the order
// sent. Only one of them is a valid offer, the cap into trade slot 0 once the trade is open, and
// Bram must hear of that one alone.
TEST_F(TradeTest, OffersTheRulesRefuseChangeNothing) {
    Start();
    Trader rowan = Enter("Rowan", {{0, Cap}, {1, Scroll}, {2, Draught, 4}}, 100);
    Trader bram = Enter("Bram", {}, 0);
    Offer(rowan, 0, 0);  // no trade open yet
    Gold(rowan, 10);
    Open(rowan, bram);
    Offer(rowan, 12, 0);  // no such trade slot
    Offer(rowan, 0, 30);  // no such inventory slot
    Offer(rowan, 0, 5);   // an empty inventory slot
    Offer(rowan, 0, 1);   // an item that may not be traded
    Gold(rowan, 101);     // more gold than held
    Gold(rowan, -1);
    Offer(rowan, 0, 0);
    Offer(rowan, 1, 0);  // the same item twice
    Offer(rowan, 0, 2);  // a trade slot already holding an offer
    Req::PlayerTradeItemRemoveRequest remove;
    remove.Index = 5;  // an empty trade slot
    rowan->Send(remove);
    rowan->Send(Req::PlayerTradeLockRequest{});
    // 50 is within the 100 Rowan holds, so the lock is the only reason to refuse it. The same goes
    // for the next offer: trade slot 3 is free and draughts may be traded.
    Gold(rowan, 50);  // after locking
    Offer(rowan, 3, 2);
    rowan->Send(Req::PlayerTradeLockRequest{});
    // This is the refusal of the last offer, so once it is logged the earlier ones have been dealt
    // with too.
    ASSERT_TRUE(Eventually([&] { return Logged("Rowan offered an item after locking"); }));
    // The lock was sent after the valid offer and the gold before it, so when its notice reaches
    // Bram, any notices those caused have reached him as well.
    ASSERT_TRUE(Eventually([&] { return Count<Res::PlayerTradeLockTargetResponse>(bram) == 1; }));
    EXPECT_EQ(Count<Res::PlayerTradeItemRegistrationTargetResponse>(bram), 1u);
    EXPECT_EQ(Count<Res::PlayerTradeMoneyTargetResponse>(bram), 0u);
    EXPECT_TRUE(Logged("Rowan offered an item that may not be traded; refused."));
    EXPECT_TRUE(Logged("Rowan offered more gold than held; refused."));
    EXPECT_TRUE(Logged("Rowan offered an item outside a trade; ignored."));
}

// In the first round both hindrances are present, the running block and Bram's missing lock, and
// the answer names the time: the block is checked first. In the second there is no block, so the
// missing lock decides.
TEST_F(TradeTest, AgreeingIsRefusedUntilTheBlockRanOutAndBothSidesLocked) {
    struct Case {
        double agreeBlockSeconds;
        TradeAgreeFeedBackEnum answer;
    };
    int round = 0;
    for (const Case& c : {Case{1000, TradeAgreeFeedBackEnum::EMTRADE_AGREE_TIME},
                          Case{0, TradeAgreeFeedBackEnum::EMTRADE_AGREE_CANCEL}}) {
        Start(c.agreeBlockSeconds);
        // The accounts outlive the first round's world, so each round needs names of its own:
        // Rowan1 and Bram1, then Rowan2 and Bram2.
        const std::string n = std::to_string(++round);
        Trader rowan = Enter("Rowan" + n, {}, 0);
        Trader bram = Enter("Bram" + n, {}, 0);
        Open(rowan, bram);
        // Only one side locks.
        rowan->Send(Req::PlayerTradeLockRequest{});
        rowan->Send(Req::PlayerTradeAgreeRequest{});
        ASSERT_TRUE(
            Eventually([&] { return Count<Res::PlayerTradeAgreeTargetResponse>(rowan) == 1; }));
        EXPECT_EQ(rowan->Received<Res::PlayerTradeAgreeTargetResponse>()[0]->AgreeEnum, c.answer);
        // A refused agreement is answered to the one who asked; the partner hears nothing.
        EXPECT_EQ(Count<Res::PlayerTradeAgreeTargetResponse>(bram), 0u);
    }
}

TEST_F(TradeTest, AnOfferWithoutRoomCancelsWithTheSideThatLacksSpaceAndKeepsBothRecords) {
    Start();
    // Scrolls in all 24 slots leave neither a free slot nor a pile that a cap could join, and as
    // Bram offers nothing, the trade does not free one either.
    std::vector<Carried> full;
    for (std::size_t k = 0; k < 24; ++k)
        full.push_back({k, Scroll});
    Trader rowan = Enter("Rowan", {{0, Cap}}, 10);
    Trader bram = Enter("Bram", full, 10);
    Open(rowan, bram);
    Offer(rowan, 0, 0);
    Gold(rowan, 10);
    ASSERT_TRUE(Eventually([&] { return Count<Res::PlayerTradeMoneyTargetResponse>(bram) == 1; }));
    LockAndAgree(rowan, bram);
    ASSERT_TRUE(Eventually([&] {
        return Count<Res::PlayerTradeCancelTargetResponse>(rowan) == 1 &&
               Count<Res::PlayerTradeCancelTargetResponse>(bram) == 1;
    }));
    // The same cause is told from each side's own view: Bram learns that his inventory lacks room,
    // Rowan that his partner's does.
    EXPECT_EQ(bram->Received<Res::PlayerTradeCancelTargetResponse>()[0]->CancelEnum,
              TradeCancelTargetEnum::EMTRADE_CANCEL_MYINVEN);
    EXPECT_EQ(rowan->Received<Res::PlayerTradeCancelTargetResponse>()[0]->CancelEnum,
              TradeCancelTargetEnum::EMTRADE_CANCEL_TARINVEN);
    // The trade is carried out whole or not at all: the gold would have fitted, yet it stays with
    // Rowan along with the cap.
    EXPECT_EQ(SlotOf(*Record(rowan), 0), std::pair(Cap, std::uint16_t{1}));
    EXPECT_EQ(Record(rowan)->Money, 10);
    EXPECT_EQ(Record(bram)->Money, 10);
}

TEST_F(TradeTest, CancellingLeavingTheWorldOrTheMapEndTheTradeForBothSides) {
    Start();
    Trader rowan = Enter("Rowan", {}, 0);
    Trader bram = Enter("Bram", {}, 0);
    Trader cora = Enter("Cora", {}, 0);
    // Gives the cancel reasons a trader has received so far, oldest first. The lists grow from one
    // trade to the next, so later checks wait for a higher count and look at the last entry.
    const auto reasons = [](Trader& t) {
        std::vector<TradeCancelTargetEnum> seen;
        for (const auto* m : t->Received<Res::PlayerTradeCancelTargetResponse>())
            seen.push_back(m->CancelEnum);
        return seen;
    };
    using enum TradeCancelTargetEnum;

    Open(rowan, bram);
    // The invited side may cancel as well as the inviter. Whoever ends the trade is told NORMAL
    // and the partner OTHER, and leaving by the gate below follows the same rule.
    bram->Send(Req::PlayerTradeCancelRequest{});
    ASSERT_TRUE(Eventually([&] { return reasons(rowan).size() == 1; }));
    EXPECT_EQ(reasons(rowan), std::vector{EMTRADE_CANCEL_OTHER});
    ASSERT_TRUE(Eventually([&] { return reasons(bram).size() == 1; }));
    EXPECT_EQ(reasons(bram), std::vector{EMTRADE_CANCEL_NORMAL});

    Open(cora, rowan);
    Req::MoveToMapRequest gate;
    gate.GateId = 1;
    rowan->Send(gate);
    ASSERT_TRUE(Eventually([&] { return reasons(cora).size() == 1; }));
    EXPECT_EQ(reasons(cora), std::vector{EMTRADE_CANCEL_OTHER});
    ASSERT_TRUE(Eventually([&] { return reasons(rowan).size() == 2; }));
    EXPECT_EQ(reasons(rowan).back(), EMTRADE_CANCEL_NORMAL);

    // Rowan is in another map by now, so the last trade has to be between the two who stayed.
    Open(bram, cora);
    // Drops the connection in the middle of the trade; Cora alone is left to be told.
    bram.peer.reset();
    ASSERT_TRUE(Eventually([&] { return reasons(cora).size() == 2; }));
    EXPECT_EQ(reasons(cora).back(), EMTRADE_CANCEL_OTHER);
}

TEST_F(TradeTest, AnInvitationNeedsAPlayerInTheMapAndOnlyTheInvitedMayAnswerIt) {
    Start();
    Trader rowan = Enter("Rowan", {}, 0);
    Trader bram = Enter("Bram", {}, 0);
    Trader cora = Enter("Cora", {}, 0);
    Req::PlayerTradeRequest nobody;
    // An id that none of the three players has.
    nobody.TargetId = 77;
    rowan->Send(nobody);
    Req::PlayerTradeRequest self;
    self.TargetId = rowan.clientId;
    rowan->Send(self);
    Req::PlayerTradeRequest invite;
    invite.TargetId = bram.clientId;
    rowan->Send(invite);
    // The valid invitation was sent last, so its arrival shows that the two before it were handled
    // without opening anything.
    ASSERT_TRUE(Eventually([&] { return Count<Res::PlayerTradeTargetResponse>(bram) == 1; }));
    EXPECT_EQ(Count<Res::PlayerTradeTargetResponse>(rowan), 0u);
    // Someone not invited answers for Bram: nothing opens.
    Req::PlayerTradeTargetAnswerRequest answer;
    answer.MasterId = rowan.clientId;
    answer.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
    cora->Send(answer);
    // A stray answer sends Rowan nothing he could be seen to receive, so the log line is the sign
    // that it was handled.
    ASSERT_TRUE(Eventually([&] { return Logged("Cora answered an invitation"); }));
    EXPECT_EQ(Count<Res::PlayerTradeFeedBackResponse>(rowan), 0u);
    // Bram declines: Rowan hears it, and the invitation is gone.
    answer.AnswerEnum = TradeAnswerEnum::EMTRADE_CANCEL;
    bram->Send(answer);
    // Declining is told to the inviter only, unlike accepting, where both sides get the feedback
    // message.
    ASSERT_TRUE(Eventually([&] { return Count<Res::PlayerTradeFeedBackResponse>(rowan) == 1; }));
    EXPECT_EQ(rowan->Received<Res::PlayerTradeFeedBackResponse>()[0]->AnswerEnum,
              TradeAnswerEnum::EMTRADE_CANCEL);
    EXPECT_EQ(Count<Res::PlayerTradeFeedBackResponse>(bram), 0u);
    // A player already trading declines any other invitation at once.
    Open(rowan, bram);
    Req::PlayerTradeRequest busy;
    busy.TargetId = bram.clientId;
    cora->Send(busy);
    // Bram's client is never asked: the world itself gives Cora the same answer as a refusal by
    // hand.
    ASSERT_TRUE(Eventually([&] { return Count<Res::PlayerTradeFeedBackResponse>(cora) == 1; }));
    EXPECT_EQ(cora->Received<Res::PlayerTradeFeedBackResponse>()[0]->AnswerEnum,
              TradeAnswerEnum::EMTRADE_CANCEL);
    EXPECT_EQ(Count<Res::PlayerTradeTargetResponse>(bram), 2u);  // Rowan's two, not Cora's
}

}  // namespace
