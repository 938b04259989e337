/*
 * Starts a whole play server and drives its item handling from a wire client: moves between slots,
 * stacks, the NPC shop, the account's locker and item upgrades. Play stores a character filled by
 * the test and enters the world with it, and must come before the helpers that use the peer or the
 * record. Ask then sends a request and returns its answer, while ExpectRefused shows that a
 * request had no effect on the wire; Record reads the stored character to confirm the result. The
 * locker and upgrade fixtures build on the same base, the latter over a copy of the data with its
 * odds replaced.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/playserver/locker.h"
#include "app/playserver/play_server.h"
#include "app/playserver/upgrade.h"
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/grinding_requests.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/storage_requests.h"
#include "protocol/messages/requests/trade_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/storage_responses.h"
#include "protocol/messages/responses/trade_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/playserver/wire_player.h"
#include "tests/models/maps/temp_folder.h"

namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::GameModels::SNativeID;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ItemGrindingEnum;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ItemGrindingResultEnum;
using Status = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;
using fixtures::Eventually;
using fixtures::WirePlayer;
using CharData = app::AccountStore::CharData;

constexpr const char* Password = "pw-Secret9";
// The sample data: Mira sells arms (tab 0) and supplies (tab 1); she is crow 1 at (5, 0, 5).
const SNativeID Sword{1, 0}, Bow{1, 1}, Cap{2, 0}, Draught{3, 0}, MysteryBox{6, 0}, Polish{7, 0};
// The server's id for the NPC, which shop and locker requests must name. It depends on the order
// of crows in the sample data.
constexpr std::uint16_t Mira = 1;

// Makes a new item on every call, so slots filled this way do not share one. TurnNum holds the
// size of the stack.
std::shared_ptr<ItemInfo> Item(SNativeID id, std::uint16_t count = 1) {
    auto item = std::make_shared<ItemInfo>(id);
    item->TurnNum = count;
    return item;
}

// The play server, one player set up with items and gold on the server before validation, and
// the player on the wire.
class ItemFeatures : public ::testing::Test {
protected:
    using Fill = std::function<void(CharData&)>;

    explicit ItemFeatures(const std::string& dataPath = std::string(ZOR_SOURCE_DIR) + "/data")
        : server(Options(dataPath), [this](const std::string& line) {
              std::lock_guard lock(logMutex);
              log.push_back(line);
          }) {}

    // Static because it is called in the constructor's initialiser list, before the members of the
    // fixture exist.
    static app::PlayServer::Options Options(const std::string& dataPath) {
        app::PlayServer::Options o;
        o.dataPath = dataPath;
        return o;
    }
    struct Player {
        std::string userId;
        std::string characterId;
    };
    // Works directly on the server's store, without a connection, so that the items and gold are
    // in the record before the player validates.
    Player Account(const std::string& user, const std::string& name, const Fill& fill) {
        EXPECT_FALSE(server.accounts().Register({user, Password, "1234", user + "@example.org"}));
        auto tokens = server.accounts().Login(user, Password);
        auto account = server.accounts().AccountOfToken(tokens->accessToken);
        CharData character;
        character.Name = name;
        character.Class = CharacterClassEnum::SwordsmanMale;
        character.Level = 1;
        // No position is set. The shop and locker tests rely on the resulting start being within
        // Mira's reach, and use StandAt to leave it.
        character.SaveMap = 2;
        character.Money = 1000;
        // All 24 slots point to the same empty item, and likewise the 7 equipment slots. A fill
        // function must therefore put a new item into a slot, not change the one already there, or
        // every slot would change with it.
        character.InventoryItemsData.assign(24, std::make_shared<ItemInfo>());
        character.EquippedItemsData.assign(7, std::make_shared<ItemInfo>());
        // Comes after the defaults, so it can replace any of them, the gold included.
        fill(character);
        EXPECT_FALSE(server.accounts().CreateCharacter(account->userId, character));
        // The account read before does not have the new character yet; the same token serves for a
        // second lookup.
        account = server.accounts().AccountOfToken(tokens->accessToken);
        return {account->userId, account->characters.at(0)->Id};
    }
    // Kept apart from Account so that the same player can connect again, as the locker test does.
    // The ready request follows only after validation has succeeded, and the first monster or NPC
    // message shows that the map is being delivered.
    std::unique_ptr<WirePlayer> Enter(const Player& player) {
        auto peer = std::make_unique<WirePlayer>(server.gamePort());
        Req::ValidationRequest request;
        request.UserId = player.userId;
        request.Password = std::string(Password);
        request.CharId = player.characterId;
        peer->Send(request);
        EXPECT_TRUE(Eventually([&] { return !peer->Received<Res::ValidationResponse>().empty(); }));
        EXPECT_EQ(peer->Received<Res::ValidationResponse>().at(0)->Status, Status::Success);
        peer->Send(Req::RequiredReadyRequest{});
        EXPECT_TRUE(Eventually([&] { return !peer->Received<Res::DropMobResponse>().empty(); }));
        return peer;
    }
    // Sets me and peer, on which Ask, Last, ExpectRefused and Record depend.
    void Play(const Fill& fill) {
        me = Account("rowan", "Rowan", fill);
        peer = Enter(me);
    }
    std::shared_ptr<const CharData> Record() { return server.accounts().Character(me.characterId); }

    // Sends, waits for the answer of type M, and returns the newest one. Requests are served in
    // order, so whatever an earlier refused request would have sent is in by then.
    template <class M>
    const M* Ask(const WirePlayer::IMessageData& request) {
        // Counted before sending, so that an older message of the same type is not taken for the
        // answer. On a timeout the test is marked as failed and the result is null, which is why
        // many callers check it with ASSERT_NE.
        const std::size_t before = peer->Received<M>().size();
        peer->Send(request);
        EXPECT_TRUE(Eventually([&] { return peer->Received<M>().size() > before; }))
            << "no answer of type " << static_cast<int>(M::MessageType);
        auto found = peer->Received<M>();
        return found.size() > before ? found.back() : nullptr;
    }
    // The newest message of type M, once one is in.
    template <class M>
    const M& Last() {
        // A default message stands in on a timeout, so that the caller can read its fields without
        // a crash; the expectation has failed by then. Any message received since the last clear
        // satisfies the wait.
        static const M none;
        EXPECT_TRUE(Eventually([&] { return !peer->Received<M>().empty(); }));
        auto found = peer->Received<M>();
        return found.empty() ? none : *found.back();
    }
    // Proof that a request changed nothing: no message came before the next answer.
    void ExpectRefused(const WirePlayer::IMessageData& request) {
        // Emptied first, so that whatever is found later came from this request or from the
        // cancel. Messages returned earlier by Ask or Last go with it and must not be read after
        // this call.
        peer->received.clear();
        peer->Send(request);
        // A trade cancel outside a trade is always answered, and to the sender alone.
        ASSERT_NE(Ask<Res::PlayerTradeCancelTargetResponse>(Req::PlayerTradeCancelRequest{}),
                  nullptr);
        // Anything other than the answer to the cancel would be an effect of the refused request,
        // or news from another player that arrived meanwhile.
        for (const auto& m : peer->received)
            EXPECT_EQ(m->Type(), Res::PlayerTradeCancelTargetResponse::MessageType)
                << "refused request answered with type " << static_cast<int>(m->Type());
        peer->received.clear();
    }
    // Only fills in the request and checks nothing, so tests can also build moves that the server
    // has to refuse.
    static Req::ItemSlotUpdateRequest Move(ItemSlotTypeEnum fromType, std::uint16_t from,
                                           ItemSlotTypeEnum toType, std::uint16_t to) {
        Req::ItemSlotUpdateRequest r;
        r.ItemSlotTypeEnum1 = fromType;
        r.Index1 = from;
        r.ItemSlotTypeEnum2 = toType;
        r.Index2 = to;
        return r;
    }
    // A short list, a null slot and an empty item all read as an id that is not valid, so tests
    // need not know how an empty slot is stored.
    static SNativeID IdAt(const std::vector<std::shared_ptr<ItemInfo>>& list, std::size_t k) {
        return k < list.size() && list[k] ? list[k]->Id : SNativeID{};
    }
    // An empty slot counts as 0 even if its item object still carries a number.
    static std::uint16_t CountAt(const std::vector<std::shared_ptr<ItemInfo>>& list,
                                 std::size_t k) {
        return k < list.size() && list[k] && list[k]->Id.IsValidNativeID() ? list[k]->TurnNum : 0;
    }
    // Current and target position are equal, so the move ends where it starts. There is no answer
    // to wait for; requests are served in order, so the next one already finds the player there.
    void StandAt(engine::Vector3 position) {
        Req::GoToPositionRequest walk;
        walk.CurrentPosition = position;
        walk.TargetPosition = position;
        peer->Send(walk);
    }

    std::mutex logMutex;
    std::vector<std::string> log;
    // Declared after the log and its mutex, which its callback uses, so they exist before it
    // starts and outlive it. The peer below is destroyed first, which closes the connection while
    // the server still runs.
    app::PlayServer server;
    Player me;
    std::unique_ptr<WirePlayer> peer;
};

// ---- inventory and equipment ----

TEST_F(ItemFeatures, EquippingFollowsTheSlotKindAndTheClassAndOthersSeeTheNewLook) {
    Play([](CharData& c) {
        c.InventoryItemsData[0] = Item(Sword);
        c.InventoryItemsData[1] = Item(Bow);
        c.InventoryItemsData[2] = Item(Cap);
    });
    auto other = Enter(Account("bram", "Bram", [](CharData&) {}));
    // Bram's arrival must be in before the refusals below, or ExpectRefused would take that
    // message for an answer to them.
    ASSERT_TRUE(Eventually([&] { return !peer->Received<Res::DropPlayerDataResponse>().empty(); }));

    ExpectRefused(Move(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Equipment, 0));  // head
    ExpectRefused(Move(ItemSlotTypeEnum::Inventory, 1, ItemSlotTypeEnum::Equipment, 1));  // bow
    ExpectRefused(Move(ItemSlotTypeEnum::Inventory, 5, ItemSlotTypeEnum::Equipment, 1));  // empty
    // The trade window cannot be the target of a plain move, and index 30 on the next line lies
    // outside the 24 slots.
    ExpectRefused(Move(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Trade, 1));
    ExpectRefused(Move(ItemSlotTypeEnum::Inventory, 30, ItemSlotTypeEnum::Inventory, 1));

    const auto* equipped = Ask<Res::ItemSlotUpdateResponse>(
        Move(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Equipment, 1));
    ASSERT_NE(equipped, nullptr);
    // Client ids count up from the first player to enter, which is Rowan.
    EXPECT_EQ(equipped->ClientId, 1);
    EXPECT_EQ(equipped->ItemSlotTypeEnum2, ItemSlotTypeEnum::Equipment);
    EXPECT_EQ(equipped->ItemSlot2->Index, 1);
    EXPECT_EQ(equipped->ItemSlot2->ItemInfo->Id, Sword);
    // A move exchanges the two slots, and the answer shows both as they are afterwards. The weapon
    // slot was empty, so the source slot now is.
    EXPECT_EQ(equipped->ItemSlot1->Index, 0);
    EXPECT_FALSE(equipped->ItemSlot1->ItemInfo->Id.IsValidNativeID());
    EXPECT_EQ(IdAt(Record()->EquippedItemsData, 1), Sword);
    EXPECT_FALSE(IdAt(Record()->InventoryItemsData, 0).IsValidNativeID());
    ASSERT_TRUE(
        Eventually([&] { return !other->Received<Res::ItemSlotUpdateResponse>().empty(); }));
    EXPECT_EQ(other->Received<Res::ItemSlotUpdateResponse>().at(0)->ClientId, 1);

    // The cap goes on the head; the sword comes off into a free slot, but not in exchange for
    // the bow, which a swordsman cannot wield.
    ASSERT_NE(Ask<Res::ItemSlotUpdateResponse>(
                  Move(ItemSlotTypeEnum::Inventory, 2, ItemSlotTypeEnum::Equipment, 0)),
              nullptr);
    ExpectRefused(Move(ItemSlotTypeEnum::Equipment, 1, ItemSlotTypeEnum::Inventory, 1));
    ASSERT_NE(Ask<Res::ItemSlotUpdateResponse>(
                  Move(ItemSlotTypeEnum::Equipment, 1, ItemSlotTypeEnum::Inventory, 7)),
              nullptr);
    // The refused exchange has left the bow in slot 1, and the sword lies in the slot named by the
    // last move.
    const auto record = Record();
    EXPECT_EQ(IdAt(record->EquippedItemsData, 0), Cap);
    EXPECT_FALSE(IdAt(record->EquippedItemsData, 1).IsValidNativeID());
    EXPECT_EQ(IdAt(record->InventoryItemsData, 1), Bow);
    EXPECT_EQ(IdAt(record->InventoryItemsData, 7), Sword);
}

TEST_F(ItemFeatures, StacksSplitMergeAndPotionsAreUsedUp) {
    Play([](CharData& c) {
        c.InventoryItemsData[0] = Item(Sword);
        c.InventoryItemsData[3] = Item(Draught, 10);
    });
    // Taking 4 from the stack of 10 leaves 6 in slot 3. The new stack goes to slot 1, because the
    // sword holds slot 0. Two messages tell of it: an insert for the new stack and an update for
    // the old one.
    Req::PlayerRequireInventoryItemSplitRequest split;
    split.Index = 3;
    split.SplitCount = 4;
    split.ItemSlotTypeEnum = ItemSlotTypeEnum::Inventory;
    const auto* part = Ask<Res::PlayerInventoryInsertResponse>(split);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ItemSlot->Index, 1);  // the first free slot
    EXPECT_EQ(part->ItemSlot->ItemInfo->TurnNum, 4);
    EXPECT_EQ(Last<Res::PlayerInventorySlotUpdateResponse>().TurnNum, 6);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 3), 6);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 1), 4);

    // With 6 left, a split must take between 1 and 5: 0 moves nothing, 6 would empty the old slot
    // and 7 is more than there is.
    for (std::uint16_t count : {0, 6, 7}) {
        split.SplitCount = count;
        ExpectRefused(split);
    }
    split.Index = 0;  // a sword does not pile
    split.SplitCount = 1;
    ExpectRefused(split);

    // Index1 is poured onto Index2: 4 and 6 make 10 in slot 3, and slot 1 is released.
    Req::PlayerRequireItemCombineRequest merge;
    merge.Index1 = 1;
    merge.Index2 = 3;
    merge.ItemSlotTypeEnum = ItemSlotTypeEnum::Inventory;
    ASSERT_NE(Ask<Res::PlayerItemSlotReleaseResponse>(merge), nullptr);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 3), 10);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 1), 0);
    merge.Index1 = 0;  // a sword onto draughts
    ExpectRefused(merge);

    Req::PlayerRequireInvenDrugRequest drink;
    drink.InventoryIndex = 3;
    // One draught is used per request, 10 to 9. A sword in the slot, tried next, is no drug and
    // leaves the stack as it is.
    EXPECT_EQ(Ask<Res::PlayerInventorySlotUpdateResponse>(drink)->TurnNum, 9);
    drink.InventoryIndex = 0;
    ExpectRefused(drink);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 3), 9);
}

// ---- NPC shop ----

TEST_F(ItemFeatures, BuyingAtTheNpcTakesItsPriceAndFillsTheFirstSlotThatTakesIt) {
    Play([](CharData& c) { c.InventoryItemsData[0] = Item(Cap); });
    Req::PlayerRequireBuyFromNpcRequest buy;
    buy.NpcId = Mira;
    buy.NpcTabIndex = 0;
    buy.SlotIndex = 0;  // the sword, 120
    buy.BuyNum = 1;
    const auto* bought = Ask<Res::PlayerInventoryInsertResponse>(buy);
    ASSERT_NE(bought, nullptr);
    // The cap holds slot 0, so slot 1 is the first that can take the sword. 1000 less 120 leaves
    // 880.
    EXPECT_EQ(bought->ItemSlot->Index, 1);
    EXPECT_EQ(bought->ItemSlot->ItemInfo->Id, Sword);
    EXPECT_EQ(Last<Res::PlayerUpdateMoneyResponse>().Money, 880);

    buy.NpcTabIndex = 1;  // draughts, 8 each
    buy.BuyNum = 5;
    // The same purchase is answered in two ways. The first 5 draughts open slot 2 and come as an
    // insert; the next 5 join that stack and come as an update to 10. Twice 40 gold takes 880 down
    // to 800.
    ASSERT_NE(Ask<Res::PlayerInventoryInsertResponse>(buy), nullptr);
    const auto* more = Ask<Res::PlayerInventorySlotUpdateResponse>(buy);
    EXPECT_EQ(more->Index, 2);
    EXPECT_EQ(more->TurnNum, 10);
    EXPECT_EQ(Last<Res::PlayerUpdateMoneyResponse>().Money, 800);
    const auto record = Record();
    EXPECT_EQ(record->Money, 800);
    EXPECT_EQ(IdAt(record->InventoryItemsData, 1), Sword);
    EXPECT_EQ(CountAt(record->InventoryItemsData, 2), 10);
}

TEST_F(ItemFeatures, PurchasesBeyondTheListTheGoldTheRoomOrTheDistanceAreRefused) {
    Play([](CharData& c) {
        c.Money = 100;
        // Slot 0 alone stays free, so there is room for one item while the cases below run and for
        // none after the draught is bought.
        for (std::size_t k = 1; k < 24; ++k)
            c.InventoryItemsData[k] = Item(Cap);
    });
    Req::PlayerRequireBuyFromNpcRequest buy;
    buy.NpcId = Mira;
    buy.BuyNum = 1;
    struct Case {
        std::uint16_t npc;
        std::uint8_t tab, slot;
        std::uint16_t count;
    };
    // The free slot is still there for all of these, so a lack of room is not what refuses them.
    for (const Case& c : {Case{Mira, 0, 0, 1},   // 120 gold, 100 carried
                          Case{Mira, 2, 0, 1},   // no third list
                          Case{Mira, 1, 5, 1},   // nothing there
                          Case{Mira, 0, 1, 2},   // two bows in one slot
                          Case{Mira, 1, 0, 0},   // none
                          Case{Mira, 1, 0, 51},  // beyond the pile
                          Case{7, 1, 0, 1}}) {   // no such NPC
        buy.NpcId = c.npc;
        buy.NpcTabIndex = c.tab;
        buy.SlotIndex = c.slot;
        buy.BuyNum = c.count;
        ExpectRefused(buy);
    }
    // One slot is left: a draught fits, and then a bundle of arrows finds no room.
    buy = {};
    buy.NpcId = Mira;
    buy.NpcTabIndex = 1;
    buy.BuyNum = 1;
    ASSERT_NE(Ask<Res::PlayerInventoryInsertResponse>(buy), nullptr);
    // Slot index 1 in the supplies tab is the arrows. They cannot join the draughts, and no slot
    // is free.
    buy.SlotIndex = 1;
    ExpectRefused(buy);
    // Away from the NPC even a draught that fits its stack is refused.
    StandAt({60, 0, 60});
    // Mira, at (5, 0, 5), is now about 78 units away. The draught costs 8 of the 92 gold left and
    // its stack has room, so only the distance can refuse it.
    buy.SlotIndex = 0;
    ExpectRefused(buy);
    // One draught was paid for, 100 less 8; none of the refused purchases took gold.
    EXPECT_EQ(Record()->Money, 92);
}

TEST_F(ItemFeatures, SellingPaysTheSellPriceForTheWholeStackOnlyForSellableItems) {
    Play([](CharData& c) {
        c.InventoryItemsData[0] = Item(Sword);
        c.InventoryItemsData[1] = Item(Draught, 7);
        c.InventoryItemsData[2] = Item(MysteryBox);
    });
    Req::PlayerRequireSaleToNpcRequest sell;
    sell.NpcId = Mira;
    sell.SlotIndex = 0;
    // A sale empties the slot, so the answer is a release. The sword brings 30, a quarter of its
    // price of 120.
    const auto* sold = Ask<Res::PlayerItemSlotReleaseResponse>(sell);
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->Index, 0);
    EXPECT_EQ(sold->ItemSlotTypeEnum, ItemSlotTypeEnum::Inventory);
    EXPECT_EQ(Last<Res::PlayerUpdateMoneyResponse>().Money, 1030);
    sell.SlotIndex = 1;
    ASSERT_NE(Ask<Res::PlayerItemSlotReleaseResponse>(sell), nullptr);
    // The request names no count: all 7 draughts go at 2 each, and 1030 becomes 1044.
    EXPECT_EQ(Record()->Money, 1044);

    for (std::uint8_t slot : {2, 3, 200}) {  // not sellable, empty, outside
        sell.SlotIndex = slot;
        ExpectRefused(sell);
    }
    EXPECT_EQ(IdAt(Record()->InventoryItemsData, 2), MysteryBox);
}

// ---- locker ----

class LockerTest : public ItemFeatures {
protected:
    // Opening comes before storing: the same item move is refused before this call and accepted
    // after it.
    const Res::PlayerRequireGetStorageResponse* Open(std::uint8_t channel) {
        Req::PlayerRequireGetStorageRequest open;
        open.NpcId = Mira;
        open.Channel = channel;
        return Ask<Res::PlayerRequireGetStorageResponse>(open);
    }
    // Deposits and withdrawals are different requests with the same type of answer, whose Money is
    // the balance in the locker and not the gold carried.
    const Res::PlayerRequireStorageUpdateMoneyResponse* Gold(bool deposit, std::int64_t amount) {
        if (deposit) {
            Req::PlayerRequireStorageSaveMoneyRequest save;
            save.NpcId = Mira;
            save.Money = amount;
            return Ask<Res::PlayerRequireStorageUpdateMoneyResponse>(save);
        }
        Req::PlayerRequireStorageDrawMoneyRequest draw;
        draw.NpcId = Mira;
        draw.Money = amount;
        return Ask<Res::PlayerRequireStorageUpdateMoneyResponse>(draw);
    }
    // The locker has its own move request, since a slot there needs the channel as well. It serves
    // both directions, depending on which side is the locker.
    static Req::LockerItemSlotUpdateRequest Store(ItemSlotTypeEnum fromType, std::uint16_t from,
                                                  ItemSlotTypeEnum toType, std::uint16_t to,
                                                  std::uint8_t channel) {
        Req::LockerItemSlotUpdateRequest r;
        r.ItemSlotTypeEnum1 = fromType;
        r.Index1 = from;
        r.ItemSlotTypeEnum2 = toType;
        r.Index2 = to;
        r.Channel = channel;
        return r;
    }
    // Reads the locker inside the server and copies it out, so that the checks can run after the
    // callback has ended. It is looked up by user id, since the locker belongs to the account and
    // not to the character.
    app::Locker::Storage Stored() {
        app::Locker::Storage storage;
        server.world().WithFeature<app::Locker>(
            [&](app::Locker& locker) { storage = locker.Stored(me.userId); });
        return storage;
    }
};

TEST_F(LockerTest, ItemsAndGoldStayInTheAccountsLockerAcrossSessions) {
    Play([](CharData& c) { c.InventoryItemsData[4] = Item(Sword); });
    // The locker has not been opened in this session yet; the identical request succeeds once Open
    // has run.
    ExpectRefused(Store(ItemSlotTypeEnum::Inventory, 4, ItemSlotTypeEnum::Locker, 2, 1));

    EXPECT_EQ(Open(1)->Money, 0);
    const auto* stored = Ask<Res::ItemSlotUpdateResponse>(
        Store(ItemSlotTypeEnum::Inventory, 4, ItemSlotTypeEnum::Locker, 2, 1));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Channel, 1);
    EXPECT_EQ(stored->ItemSlot2->ItemInfo->Id, Sword);
    EXPECT_EQ(Gold(true, 300)->Money, 300);
    // The deposit shows on both sides: 300 in the locker and 700 of the 1000 still carried.
    EXPECT_EQ(Last<Res::PlayerUpdateMoneyResponse>().Money, 700);
    EXPECT_EQ(IdAt(Stored().channels[1], 2), Sword);
    EXPECT_EQ(Stored().money, 300);
    EXPECT_FALSE(IdAt(Record()->InventoryItemsData, 4).IsValidNativeID());

    // A new session finds them again.
    peer.reset();
    // The old session must be gone before the same character validates again, and the server
    // notices the closed connection only after a while.
    ASSERT_TRUE(Eventually([&] { return server.world().Players().empty(); }));
    peer = Enter(me);
    const auto* shown = Open(1);
    EXPECT_EQ(shown->Money, 300);
    // The opening answer gives only the number of items; the items themselves follow in a message
    // each, so those are awaited separately.
    EXPECT_EQ(shown->LockerStorageItemCount, 1);
    ASSERT_TRUE(Eventually(
        [&] { return !peer->Received<Res::PlayerRequireStorageItemResponse>().empty(); }));
    const auto slot = peer->Received<Res::PlayerRequireStorageItemResponse>();
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_EQ(slot[0]->Channel, 1);
    EXPECT_EQ(slot[0]->ItemSlot->Index, 2);

    ASSERT_NE(Ask<Res::ItemSlotUpdateResponse>(
                  Store(ItemSlotTypeEnum::Locker, 2, ItemSlotTypeEnum::Inventory, 0, 1)),
              nullptr);
    // Drawing the full 300 empties the locker and brings the gold carried back to 1000.
    EXPECT_EQ(Gold(false, 300)->Money, 0);
    const auto record = Record();
    EXPECT_EQ(record->Money, 1000);
    EXPECT_EQ(IdAt(record->InventoryItemsData, 0), Sword);
}

TEST_F(LockerTest, GoldNotThereAndRequestsAwayFromTheNpcAreRefused) {
    Play([](CharData& c) { c.InventoryItemsData[0] = Item(Sword); });
    // Opened first, so that the refusals below are not merely those of a closed locker.
    Open(0);
    Req::PlayerRequireStorageSaveMoneyRequest save;
    save.NpcId = Mira;
    // Nothing, a negative amount, and one more than the 1000 carried.
    for (std::int64_t amount : {0LL, -5LL, 1001LL}) {
        save.Money = amount;
        ExpectRefused(save);
    }
    Req::PlayerRequireStorageDrawMoneyRequest draw;
    draw.NpcId = Mira;
    // Nothing has been deposited, so even 1 gold is more than the locker holds.
    draw.Money = 1;
    ExpectRefused(draw);
    // The channel, 5, is out of range here; the next request is refused because neither side of
    // the move is the locker.
    ExpectRefused(Store(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Locker, 0, 5));
    ExpectRefused(Store(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Equipment, 0, 0));
    StandAt({60, 0, 60});
    // Item, slot and channel would do now, so the distance from Mira is the reason left.
    ExpectRefused(Store(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Locker, 0, 0));
    EXPECT_EQ(Record()->Money, 1000);
    EXPECT_EQ(IdAt(Record()->InventoryItemsData, 0), Sword);
}

// ---- upgrade ----

// The sample data with the grade tables replaced, so that each grind's outcome is certain.
class UpgradeTest : public ItemFeatures {
protected:
    // The server reads its tables from a folder, so the odds are changed in a full copy and the
    // sample data stays as it is.
    static std::string DataWithRates(const ZorTest::TempFolder& folder,
                                     const std::vector<float>& rate,
                                     const std::vector<float>& reset,
                                     const std::vector<float>& terminate) {
        // Gives each fixture of the run a folder of its own, data1, data2 and so on. Copying onto
        // an existing one would fail, because its files are already there.
        static int copies = 0;
        const std::filesystem::path copy = folder.path() / ("data" + std::to_string(++copies));
        std::filesystem::copy(std::string(ZOR_SOURCE_DIR) + "/data", copy,
                              std::filesystem::copy_options::recursive);
        const auto file = copy / "Resources/_ZORClient/Database/DefaultCharset.json";
        std::ifstream in(file);
        auto constants = nlohmann::json::parse(in);
        constants["fGradeRate"] = rate;
        constants["fGradeResetRate"] = reset;
        constants["fGradeTerminateRate"] = terminate;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the server loads it.
        std::ofstream(file, std::ios::trunc) << constants.dump(2);
        return copy.string();
    }
    // The tables are indexed by the grade the item has before the grind. With these values grades
    // 0 and 1 surely succeed, grade 2 surely breaks the item and grade 3 surely resets it.
    explicit UpgradeTest(const std::vector<float>& rate = {1, 1, 0, 0},
                         const std::vector<float>& reset = {0, 0, 0, 1},
                         const std::vector<float>& terminate = {0, 0, 1, 0})
        : ItemFeatures(DataWithRates(folder, rate, reset, terminate)) {
        server.world().WithFeature<app::ItemUpgrade>([](app::ItemUpgrade& u) { u.Seed(7); });
    }
    // Puts an inventory slot into the upgrade window, as the item or as the refine. It returns
    // void because ASSERT_NE can only be used in such a function; a failure leaves this helper but
    // not the calling test.
    void Register(std::uint16_t index, ItemGrindingEnum kind) {
        Req::PlayerGrindingRegisterItemRequest request;
        request.Index = index;
        request.ItemGrindingEnum = kind;
        ASSERT_NE(Ask<Res::PlayerItemSlotFullUpdateResponse>(request), nullptr);
    }
    // A grind is answered even when the rules refuse it: the result is then a failure with neither
    // the reset nor the break flag set.
    const Res::PlayerGrindingResponse* Grind() {
        return Ask<Res::PlayerGrindingResponse>(Req::PlayerGrindingRequest{});
    }
    // The grade is kept in the item's Damage field. The item must still be in slot 0, as there is
    // no null check.
    std::uint8_t SwordGrade() {
        const auto record = Record();
        return record->InventoryItemsData[0]->Damage;
    }

    // Static because the base class is constructed with a path inside it, before any ordinary
    // member of this class would exist.
    inline static ZorTest::TempFolder folder;
};

TEST_F(UpgradeTest, GradesRiseByTheTableUntilTheItemBreaksAndEachGrindUsesARefine) {
    Play([](CharData& c) {
        c.InventoryItemsData[0] = Item(Sword);
        // Three refines for three grinds: a failed grind uses one up as well, so the count ends at
        // 0.
        c.InventoryItemsData[5] = Item(Polish, 3);
    });
    Register(0, ItemGrindingEnum::WEARABLE);
    const auto* slot = peer->Received<Res::PlayerItemSlotFullUpdateResponse>().back();
    EXPECT_EQ(slot->ItemSlotTypeEnum, ItemSlotTypeEnum::ItemUpgrade);
    EXPECT_EQ(slot->ItemSlot->Index, 0);
    Register(5, ItemGrindingEnum::REFINES);

    EXPECT_EQ(Grind()->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_SUCCEED);
    EXPECT_EQ(SwordGrade(), 1);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 5), 2);
    EXPECT_EQ(Grind()->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_SUCCEED);
    EXPECT_EQ(SwordGrade(), 2);

    // At grade 2 the rate is 0 and the break rate 1, so this one must fail and take the sword with
    // it.
    const auto* broken = Grind();
    EXPECT_EQ(broken->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_FAIL);
    EXPECT_TRUE(broken->IsTerminate);
    const auto record = Record();
    EXPECT_FALSE(IdAt(record->InventoryItemsData, 0).IsValidNativeID());
    EXPECT_EQ(CountAt(record->InventoryItemsData, 5), 0);
    EXPECT_FALSE(peer->Received<Res::PlayerItemSlotReleaseResponse>().empty());
}

class UpgradeResetTest : public UpgradeTest {
protected:
    // Grade 0 surely succeeds and grade 1 surely resets. Two entries are enough, since the grade
    // never passes 1.
    UpgradeResetTest() : UpgradeTest({1, 0}, {0, 1}, {0, 0}) {}
};

TEST_F(UpgradeResetTest, AResetTakesTheGradeBackToNothing) {
    Play([](CharData& c) {
        c.InventoryItemsData[0] = Item(Sword);
        c.InventoryItemsData[1] = Item(Polish, 5);
    });
    Register(0, ItemGrindingEnum::WEARABLE);
    Register(1, ItemGrindingEnum::REFINES);
    EXPECT_EQ(Grind()->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_SUCCEED);
    // A reset and a break share the same failed result, and only the flags tell them apart. The
    // sword survives here with grade 0.
    const auto* reset = Grind();
    EXPECT_EQ(reset->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_FAIL);
    EXPECT_TRUE(reset->IsReset);
    EXPECT_FALSE(reset->IsTerminate);
    EXPECT_EQ(SwordGrade(), 0);
    // Both grinds, the success and the reset, took one refine each from the 5.
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 1), 3);
}

TEST_F(UpgradeTest, WhatTheRulesRefuseIsAFailureThatChangesNothing) {
    Play([](CharData& c) {
        c.InventoryItemsData[0] = Item(Sword);
        c.InventoryItemsData[1] = Item(Polish, 2);
        c.InventoryItemsData[2] = Item(Draught, 2);
    });
    // Both registrations name the wrong kind: a draught is no refine and a polish is not wearable.
    // Unlike a refused grind, these get no answer.
    Req::PlayerGrindingRegisterItemRequest wrong;
    wrong.Index = 2;
    wrong.ItemGrindingEnum = ItemGrindingEnum::REFINES;
    ExpectRefused(wrong);
    wrong.Index = 1;
    wrong.ItemGrindingEnum = ItemGrindingEnum::WEARABLE;
    ExpectRefused(wrong);

    Register(0, ItemGrindingEnum::WEARABLE);
    // At grade 0 the odds are certain success, so a failure here can only come from the missing
    // refine.
    EXPECT_EQ(Grind()->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_FAIL);  // no refine
    Register(1, ItemGrindingEnum::REFINES);
    // The sword moves away from the registered slot: the window no longer holds it.
    ASSERT_NE(Ask<Res::ItemSlotUpdateResponse>(
                  Move(ItemSlotTypeEnum::Inventory, 0, ItemSlotTypeEnum::Inventory, 9)),
              nullptr);
    // Success would again be certain by the table, so the emptied slot is the cause. The checks
    // below show that no refine was spent and that the sword, now in slot 9, kept its grade.
    const auto* refused = Grind();
    EXPECT_EQ(refused->GrindingResultEnum, ItemGrindingResultEnum::EMGRINDING_FAIL);
    EXPECT_FALSE(refused->IsReset || refused->IsTerminate);
    EXPECT_EQ(CountAt(Record()->InventoryItemsData, 1), 2);
    EXPECT_EQ(Record()->InventoryItemsData[9]->Damage, 0);

    // The window can still be cancelled after the refusals, and the release is its answer.
    ASSERT_NE(Ask<Res::PlayerItemSlotReleaseResponse>(Req::PlayerGrindingCancelRequest{}), nullptr);
}

}  // namespace
