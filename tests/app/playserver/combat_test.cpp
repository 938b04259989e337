/*
 * Runs a game world over the sample data and plays against it through wire connections, checking
 * both the messages a player receives and the character record stored behind them. A test calls
 * Start first, since Enter connects to the port of the world that Start builds; Enter then creates
 * an account and a character and brings the player onto the map. From there requests go out and
 * the checks poll with Eventually or Wait, because answers arrive asynchronously. The log is
 * shared between the world's callback and the test body, so both take its mutex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/playserver/account_store.h"
#include "app/playserver/game_world.h"
#include "app/playserver/world_data.h"
#include "protocol/messages/requests/combat_requests.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/messages/responses/combat_responses.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/playserver/wire_player.h"

namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
namespace GM = ZOR::Mobile::GameModels;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::CrowType;
using TakeStatus = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::PlayerItemTakeEnum;
using fixtures::WirePlayer;

constexpr const char* Password = "pw-Secret7";
const GM::SNativeID Wolf(20, 0);
const GM::SNativeID Draught(3, 0);
// Must match the wolf's place in the sample data: WolfId compares x exactly, and the loot test
// measures the drops' distance from here.
const engine::Vector3 WolfHome{-20, 0, 10};

using fixtures::Eventually;

// The world on its own, over the sample data: the grey wolf comes back at once, so a test sees
// its whole life; monsters stand still and strike only where a test asks for it.
class CombatTest : public ::testing::Test {
protected:
    // Runs as the initialiser of the data member, so the change to the crow templates is in place
    // before Start builds a world from them. The entries are pointers and may be null, hence the
    // check.
    static app::WorldData Data() {
        auto data = app::WorldData::Load(std::string(ZOR_SOURCE_DIR) + "/data");
        for (const auto& crow : data.crowDatabase->mobNpcObject) {
            if (crow && crow->data.mainId == Wolf.MainId && crow->data.subId == Wolf.SubId)
                crow->genTime = 0;
        }
        return data;
    }
    // Must run before Enter, WolfId or WolfHp, which use the world without a null check. The walk
    // interval outlasts a test, so the positions that the reach checks rely on stay put, and the
    // fixed seed keeps the combat rolls from differing between runs.
    void Start(bool strikes) {
        app::GameWorld::Options o;
        o.monsterWalkSeconds = 1000;
        o.monsterStrikes = strikes;
        o.combatSeed = 7;
        world = std::make_unique<app::GameWorld>(accounts, data, o, [this](const std::string& l) {
            std::lock_guard lock(logMutex);
            log.push_back(l);
        });
    }
    // The log is printed only for a failed test. The members still exist while this body runs, so
    // the world may be logging at the same time and the lock is needed.
    ~CombatTest() override {
        if (HasFailure()) {
            std::lock_guard lock(logMutex);
            for (const auto& line : log)
                std::cerr << "server: " << line << "\n";
        }
    }

    // Pairs the id of the stored character with a pointer that does not own the connection. The
    // pointer stays good when more players enter, because peers holds unique_ptrs and its growth
    // moves only those, not the WirePlayer objects.
    struct Player {
        std::string characterId;
        WirePlayer* peer = nullptr;
        WirePlayer& operator*() { return *peer; }
        WirePlayer* operator->() { return peer; }
    };
    // A swordsman with a sword, standing at `at` in the wolves' wood.
    Player Enter(const std::string& name, engine::Vector3 at,
                 const std::function<void(app::AccountStore::CharData&)>& shape = nullptr) {
        // Register and CreateCharacter return something that converts to true on an error, so
        // false is success here.
        EXPECT_FALSE(accounts.Register({name, Password, "1234", name + "@example.org"}));
        auto account = accounts.AccountOfToken(accounts.Login(name, Password)->accessToken);
        app::AccountStore::CharData c;
        c.Name = name;
        c.Class = CharacterClassEnum::SwordsmanMale;
        c.Level = 1;
        c.Money = 1000;
        // The saved map and position decide where the character appears. Map 3 is also the one
        // WolfId searches.
        c.SaveMap = 3;
        c.SavePosX = at.x;
        c.SavePosY = at.y;
        c.SavePosZ = at.z;
        // Seven equipment slots, each with an empty item of its own; slot 1, the weapon, is filled
        // just below.
        c.EquippedItemsData.resize(7);
        for (auto& slot : c.EquippedItemsData)
            slot = std::make_shared<GM::Item::ItemInfo>();
        c.EquippedItemsData[1] = std::make_shared<GM::Item::ItemInfo>(GM::SNativeID(1, 0));
        // Runs after the defaults and before the character is stored, so a test can override
        // anything set above, such as the experience.
        if (shape)
            shape(c);
        EXPECT_FALSE(accounts.CreateCharacter(account->userId, c));
        // Fetched again because the account read earlier was taken before the character existed,
        // and its id is needed to validate.
        account = accounts.AccountOfToken(accounts.Login(name, Password)->accessToken);
        // The connections end after the world: none closes while the world still writes to it.
        peers.push_back(std::make_unique<WirePlayer>(world->port()));
        Player player{account->characters.at(0)->Id, peers.back().get()};
        EXPECT_NE(player->Validate(account->userId, Password, player.characterId), nullptr);
        player->Send(Req::RequiredReadyRequest{});
        // The first monster message shows that the player is on the map. More of them may still be
        // on their way when this returns.
        EXPECT_TRUE(Eventually([&] { return !player->Received<Res::DropMobResponse>().empty(); }));
        return player;
    }
    // Picks out the one wolf at WolfHome by kind, map and exact x, which works because monsters do
    // not walk here. If none matches, the test is marked as failed but goes on with id 0.
    std::uint16_t WolfId() const {
        for (const auto& crow : world->Crows()) {
            if (crow.mobId == Wolf && crow.map == 3 && crow.position.x == WolfHome.x)
                return crow.clientId;
        }
        ADD_FAILURE() << "no wolf at home";
        return 0;
    }
    // Asks the world itself, not a client, and in two passes: first for the id, then for the
    // health. 0 also comes back when no crow has the id any more.
    std::uint16_t WolfHp() const {
        const std::uint16_t id = WolfId();
        for (const auto& crow : world->Crows()) {
            if (crow.clientId == id)
                return crow.hp;
        }
        return 0;
    }
    // Searches everything the peer has received so far. The wolf keeps its id when it comes back,
    // so a fall from an earlier life matches too.
    static bool Fell(WirePlayer& peer, std::uint16_t id, CrowType crow) {
        const auto actions = peer.Received<Res::ActionResponse>();
        return std::any_of(actions.begin(), actions.end(), [&](const Res::ActionResponse* m) {
            return m->ClientId == id && m->CrowType == crow &&
                   m->Action == ActionEnums::GLAT_FALLING;
        });
    }
    // An attack that is served ends in either damage or an avoid, so the sum counts served
    // attacks: 3 hits and 2 misses make 5. Refused attacks add nothing.
    static std::size_t Answers(WirePlayer& peer) {
        return peer.Received<Res::PlayerAttackDamageResponse>().size() +
               peer.Received<Res::PlayerAttackAvoidResponse>().size();
    }
    // Attacks the wolf, one answered request at a time, until the blows add up to its health
    // (it comes back at once: one more would hit the next wolf); the number of blows that hit.
    std::size_t Kill(WirePlayer& peer) {
        const std::uint16_t wolf = WolfId();
        // Both counts are taken before the first blow, so answers from an earlier fight of the
        // same peer are left out of the sums below.
        const std::size_t before = Answers(peer);
        const std::size_t damaged = peer.Received<Res::PlayerAttackDamageResponse>().size();
        Req::PlayerAttackRequest attack;
        attack.CrowType = CrowType::CROWMOB;
        attack.TargetID = wolf;
        std::int64_t total = 0;
        // 120 is the wolf's full health. If the first three answers are a hit of 50, a miss and a
        // hit of 40, the total is 90 and a fourth request goes out. The limit of 500 ends the loop
        // if the blows never add up.
        for (std::size_t n = 1; n <= 500 && total < 120; ++n) {
            peer.Send(attack);
            // Waiting for exactly one more answer keeps a single request in flight. Sending ahead
            // could strike the wolf that has just come back.
            EXPECT_TRUE(Eventually([&] { return Answers(peer) == before + n; }));
            const auto hits = peer.Received<Res::PlayerAttackDamageResponse>();
            // Summed afresh in each round, because Received returns the whole history and not only
            // the newest hit.
            total = 0;
            for (std::size_t i = damaged; i < hits.size(); ++i)
                total += hits[i]->Damage;
        }
        EXPECT_TRUE(Eventually([&] { return Fell(peer, wolf, CrowType::CROWMOB); }));
        return peer.Received<Res::PlayerAttackDamageResponse>().size() - damaged;
    }
    // Waits for at least count messages of type M, then returns all that have arrived, oldest
    // first. On a timeout the test is marked as failed and the shorter list is returned, so a
    // caller's at(0) throws on an empty one.
    template <class M>
    static std::vector<const M*> Wait(WirePlayer& peer, std::size_t count) {
        EXPECT_TRUE(Eventually([&] { return peer.Received<M>().size() >= count; }));
        return peer.Received<M>();
    }
    // Loot ids are signed in the drop messages and unsigned in the request. The cast keeps the 16
    // bits, so -1 would go out as 65535.
    static Req::PlayerRequireFieldToInventoryRequest Take(CrowType crow, std::int16_t id) {
        Req::PlayerRequireFieldToInventoryRequest request;
        request.CrowType = crow;
        request.Id = static_cast<std::uint16_t>(id);
        return request;
    }
    std::shared_ptr<const app::AccountStore::CharData> Stored(const Player& player) {
        return accounts.Character(player.characterId);
    }

    std::mutex logMutex;
    std::vector<std::string> log;
    app::AccountStore accounts;
    app::WorldData data = Data();
    std::vector<std::unique_ptr<WirePlayer>> peers;
    // Declared last and therefore destroyed first: the peers, the data, the accounts and the log
    // that its callback writes to all outlive it.
    std::unique_ptr<app::GameWorld> world;
};

TEST_F(CombatTest, AttacksWearAMonsterDownAndItsDeathPaysExperienceDropsLootAndBringsItBack) {
    Start(false);
    // Rowan stands 2 units from the wolf. Bram is about 41 units away on the same map, too far to
    // fight but still a witness.
    auto rowan = Enter("rowan", {-18, 0, 10});
    auto bram = Enter("bram", {-60, 0, 0});
    const std::uint16_t wolf = WolfId();
    EXPECT_EQ(WolfHp(), 120);

    const std::size_t blows = Kill(*rowan);
    const auto hits = rowan->Received<Res::PlayerAttackDamageResponse>();
    EXPECT_EQ(hits.size(), blows);
    // The force less the wolf's defence, never below 1, and not the same every time.
    std::vector<std::uint16_t> amounts;
    for (const auto* hit : hits) {
        EXPECT_EQ(hit->TargetID, wolf);
        EXPECT_GE(hit->Damage, 1);
        amounts.push_back(hit->Damage);
    }
    // This needs at least two hits of different size, which is why the wolf is worn down to the
    // end before the amounts are compared.
    EXPECT_LT(*std::min_element(amounts.begin(), amounts.end()),
              *std::max_element(amounts.begin(), amounts.end()));
    // The other player saw every blow and the fall.
    ASSERT_TRUE(Eventually([&] { return Fell(*bram, wolf, CrowType::CROWMOB); }));
    EXPECT_EQ(bram->Received<Res::PlayerAttackDamageBroadcastResponse>().size(), hits.size());
    // An attack is broadcast whether it hits or not, so the count is compared with hits and misses
    // together, while the damage broadcasts above match the hits alone.
    EXPECT_EQ(bram->Received<Req::PlayerAttackBroadcastResponse>().size(), Answers(*rowan));
    EXPECT_EQ(bram->Received<Res::PlayerAttackDamageBroadcastResponse>().back()->ClientId,
              rowan->Received<Res::ValidationResponse>().at(0)->ClientId);

    // The wolf's 18.5 bonus experience, whole, on the killer and in the record.
    const auto gained = Wait<Res::PlayerUpdateExperienceResponse>(*rowan, 1);
    // 18.5 arrives as 18: the fraction is dropped in the message and in the record alike.
    EXPECT_FLOAT_EQ(gained.back()->CurrentExperience, 18.0f);
    EXPECT_EQ(Stored(rowan)->Experience, 18);
    EXPECT_TRUE(bram->Received<Res::PlayerUpdateExperienceResponse>().empty());

    // Its drop table's draught and its gold lie where it fell, for everyone on the map.
    for (WirePlayer* peer : {rowan.peer, bram.peer}) {
        const auto items = Wait<Res::DropItemResponse>(*peer, 1);
        ASSERT_TRUE(items.at(0)->Data && items.at(0)->Data->itemInfo);
        EXPECT_EQ(items.at(0)->Data->itemInfo->Id, Draught);
        EXPECT_EQ(items.at(0)->Data->MapId, GM::SNativeID(3, 0));
        // The wolf does not walk, so it fell at its home; the loot may be scattered around that
        // point, but by less than 3 units.
        EXPECT_LT(engine::Vector3::Distance(items.at(0)->Data->position, WolfHome), 3.0f);
        const auto gold = Wait<Res::DropMoneyResponse>(*peer, 1);
        ASSERT_TRUE(gold.at(0)->Data);
        EXPECT_EQ(gold.at(0)->Data->amount, 12);
    }

    // Out of view, then back at home with full health.
    ASSERT_TRUE(Eventually([&] { return !bram->Received<Res::DropOutResponse>().empty(); }));
    ASSERT_EQ(bram->Received<Res::DropOutResponse>().at(0)->sOUTID->at(0).Crow, CrowType::CROWMOB);
    ASSERT_TRUE(Eventually([&] { return bram->Received<Res::DropMobResponse>().size() >= 4; }));
    // Bram had already been shown the map's monsters on entering. The count awaited above has to
    // pass those before the last message can be the wolf's return.
    const auto* back = bram->Received<Res::DropMobResponse>().back();
    EXPECT_EQ(back->Data->ClientId, wolf);
    EXPECT_EQ(back->Data->NowHP, 120);
    EXPECT_EQ(WolfHp(), 120);

    // A player who comes later sees the loot still lying there, and not the dead.
    auto cora = Enter("cora", {-70, 0, 0});
    EXPECT_EQ(Wait<Res::DropItemResponse>(*cora, 1).size(), 1u);
    EXPECT_EQ(Wait<Res::DropMoneyResponse>(*cora, 1).size(), 1u);
}

TEST_F(CombatTest, AttacksOutOfReachOnNpcsOrOnTheDeadAreRefused) {
    Start(false);
    auto rowan = Enter("rowan", {-60, 0, 0});
    Req::PlayerAttackRequest attack;
    attack.CrowType = CrowType::CROWMOB;
    attack.TargetID = WolfId();
    // None of these three requests is answered, so they go out one after the other without a wait
    // in between.
    rowan->Send(attack);
    attack.TargetID = 1;  // the trader, on another map
    rowan->Send(attack);
    attack.TargetID = 999;
    rowan->Send(attack);
    ASSERT_TRUE(Eventually([&] {
        // A refused attack sends nothing to the client, so the server's log is where the refusal
        // shows. The world may be adding lines meanwhile, hence the lock.
        std::lock_guard lock(logMutex);
        return std::find(log.begin(), log.end(), "rowan attacked from out of reach; refused.") !=
               log.end();
    }));
    // A request served after them shows that nothing answered them.
    rowan->Send(Req::PlayerAttackCancelRequest{});
    auto bram = Enter("bram", {-18, 0, 10});
    Kill(*bram);
    // Checked after Bram's whole fight, which leaves time for any answer to Rowan's earlier
    // requests to arrive.
    EXPECT_EQ(Answers(*rowan), 0u);
    EXPECT_TRUE(Eventually([&] { return WolfHp() == 120; }));
}

TEST_F(CombatTest, KillingPastTheNeedRaisesTheLevelOnTheClientAndInTheRecord) {
    Start(false);
    // 80 and the wolf's 18 make 98. Level 1 needs 90, so level 2 begins with the remaining 8.
    auto rowan = Enter("rowan", {-18, 0, 10}, [](auto& c) { c.Experience = 80; });
    Kill(*rowan);
    const auto level = Wait<Res::PlayerRequireLevelUpResponse>(*rowan, 1);
    EXPECT_EQ(level.at(0)->Level, 2);
    EXPECT_EQ(level.at(0)->MapId, GM::SNativeID(3, 0));
    // Experience arrives as the sum before the level takes its need of 90 from it.
    EXPECT_FLOAT_EQ(
        rowan->Received<Res::PlayerUpdateExperienceResponse>().back()->CurrentExperience, 98.0f);
    const auto stored = Stored(rowan);
    EXPECT_EQ(stored->Level, 2);
    EXPECT_EQ(stored->Experience, 8);
    // The number of points is left open; what counts is that the client and the record agree on
    // it.
    EXPECT_EQ(stored->StatsPoints, level.at(0)->StatsPoint);
}

TEST_F(CombatTest, MonstersStrikeTheNearestPlayerInReachAtTheirPace) {
    Start(true);
    auto near = Enter("rowan", {-18, 0, 10});
    auto far = Enter("bram", {-60, 0, 0});
    // Bram is out of the wolf's reach but sees its attacks, so two announced strikes prove that it
    // goes on striking after the first.
    const auto strikes = Wait<Res::MobAttackResponse>(*far, 2);
    for (const auto* strike : strikes) {
        EXPECT_EQ(strike->ClientId, WolfId());
        EXPECT_EQ(strike->TargetId, near->Received<Res::ValidationResponse>().at(0)->ClientId);
    }
    const auto hurt = near->Received<Res::MobDamageResponse>();
    const auto missed = near->Received<Res::MobAvoidResponse>();
    // The outcome goes to Rowan's connection and may trail the announcement Bram has seen, so only
    // one hit or miss is demanded.
    EXPECT_GE(hurt.size() + missed.size(), 1u);
    // Health must fall with each hit. With fewer than two hits there is nothing to compare and the
    // loop does not run.
    for (std::size_t i = 1; i < hurt.size(); ++i)
        EXPECT_LT(hurt[i]->NewHP, hurt[i - 1]->NewHP);
}

TEST_F(CombatTest, PickUpChecksReachAndRoomAndPutsTheLootInTheRecord) {
    Start(false);
    auto rowan = Enter("rowan", {-18, 0, 10}, [](auto& c) {
        // The new draught takes the first slot that is free or holds draughts: slot 1.
        c.InventoryItemsData.resize(3);
        // The resize leaves slot 1 a null pointer, and the insert expected at index 1 below shows
        // that this counts as free. The 4 draughts in slot 2 must stay 4, since the earlier slot
        // wins.
        c.InventoryItemsData[0] = std::make_shared<GM::Item::ItemInfo>(GM::SNativeID(1, 1));
        c.InventoryItemsData[2] = std::make_shared<GM::Item::ItemInfo>(Draught, 4);
    });
    auto bram = Enter("bram", {-60, 0, 0});
    // Cora stands about 2.2 units from the wolf's home, within reach, so only her full inventory
    // can refuse her. Its 24 slots hold swords, leaving no free slot and no draughts to add to.
    auto full = Enter("cora", {-19, 0, 12}, [](auto& c) {
        c.InventoryItemsData.assign(24, std::make_shared<GM::Item::ItemInfo>(GM::SNativeID(1, 0)));
    });
    Kill(*rowan);
    const auto item = Wait<Res::DropItemResponse>(*rowan, 1).at(0)->Data->id;
    const auto gold = Wait<Res::DropMoneyResponse>(*rowan, 1).at(0)->Data->id;

    // The two refusals come first and are awaited, so the item is still on the ground for both of
    // them.
    bram->Send(Take(CrowType::CROWITEM, item));
    full->Send(Take(CrowType::CROWITEM, item));
    const auto refused = Wait<Res::PlayerItemTakeResponse>(*bram, 1);
    EXPECT_EQ(refused.at(0)->PlayerItemTakeEnum, TakeStatus::EMTAKE_FB_DISTANCE);
    EXPECT_EQ(Wait<Res::PlayerItemTakeResponse>(*full, 1).at(0)->PlayerItemTakeEnum,
              TakeStatus::EMTAKE_FB_INVEN_ERROR);

    rowan->Send(Take(CrowType::CROWITEM, item));
    rowan->Send(Take(CrowType::CROWMONEY, gold));
    rowan->Send(Take(CrowType::CROWITEM, item));  // gone already: no answer
    const auto picked = Wait<Res::PlayerPickupItemResponse>(*rowan, 1);
    EXPECT_EQ(picked.at(0)->ItemId, Draught);
    const auto inserted = Wait<Res::PlayerInventoryInsertResponse>(*rowan, 1);
    ASSERT_TRUE(inserted.at(0)->ItemSlot && inserted.at(0)->ItemSlot->ItemInfo);
    EXPECT_EQ(inserted.at(0)->ItemSlot->Index, 1);
    const auto money = Wait<Res::PlayerPickupMoneyResponse>(*rowan, 1);
    // Money is the new total, 1000 and 12; PickUpAmount is the gold from this pile alone.
    EXPECT_EQ(money.at(0)->Money, 1012);
    EXPECT_EQ(money.at(0)->PickUpAmount, 12);

    const auto stored = Stored(rowan);
    EXPECT_EQ(stored->Money, 1012);
    ASSERT_NE(stored->GetInventoryItem(1), nullptr);
    EXPECT_EQ(stored->GetInventoryItem(1)->Id, Draught);
    EXPECT_EQ(stored->GetInventoryItem(2)->TurnNum, 4);
    EXPECT_EQ(Stored(full)->Money, 1000);

    // Both leave everyone's view.
    ASSERT_TRUE(Eventually([&] { return bram->Received<Res::DropOutResponse>().size() >= 3; }));
    // The three messages are for the wolf, the item and the gold. Their order is not assumed, so
    // the kinds are collected and searched.
    std::vector<CrowType> out;
    for (const auto* m : bram->Received<Res::DropOutResponse>())
        out.push_back(m->sOUTID->at(0).Crow);
    EXPECT_NE(std::find(out.begin(), out.end(), CrowType::CROWITEM), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), CrowType::CROWMONEY), out.end());
    EXPECT_EQ(rowan->Received<Res::PlayerPickupItemResponse>().size(), 1u);
}

}  // namespace

namespace {

TEST_F(CombatTest, SkillsAreCheckedAndPaidByTheRulesAndStrikeTheirTargets) {
    Start(false);
    const GM::SNativeID rush(11, 0);  // the swordsman's
    const GM::SNativeID palm(10, 0);  // the brawler's
    // The skill must be in the character's list of learned skills; rush is put there at level 0,
    // while palm is not.
    auto rowan = Enter("rowan", {-18, 0, 10}, [&](auto& c) { c.ExpSkills.push_back({rush, 0}); });
    auto bram = Enter("bram", {-60, 0, 0});
    const std::uint16_t wolf = WolfId();

    Req::PlayerActionSkillRequest cast;
    cast.SkillID = palm;
    rowan->Send(cast);
    const auto refused = Wait<Res::PlayerRequireSkillResponse>(*rowan, 1);
    // Any flag but OK will do, since palm is both unlearned and another class's skill.
    EXPECT_NE(refused.at(0)->SkillCheckFlag, ZOR::Mobile::Enumerators::SkillCheckEnum::EMSKILL_OK);

    cast.SkillID = rush;
    GM::TargetInfoID target;
    target.Crow = CrowType::CROWMOB;
    target.Id = wolf;
    // The count claims more targets than the list holds: no more than the list are struck.
    cast.TargetNum = 5;
    cast.TargetIDS = std::vector<GM::TargetInfoID>{target};
    rowan->Send(cast);
    const auto paid = Wait<Res::PlayerSkillConsumeResponse>(*rowan, 1);
    EXPECT_GT(paid.at(0)->NowHP, 0);
    const auto seen = Wait<Res::PlayerActionSkillBroadcastResponse>(*bram, 1);
    EXPECT_EQ(seen.at(0)->SkillID, rush);
    // The broadcast carries the corrected count, 1, and not the 5 that was claimed.
    EXPECT_EQ(seen.at(0)->TargetNum, 1);
    ASSERT_TRUE(seen.at(0)->TargetIDS);
    EXPECT_EQ(seen.at(0)->TargetIDS->size(), 1u);
    const auto facts = Wait<Res::PlayerSkillFactBroadcastResponse>(*bram, 1);
    EXPECT_EQ(facts.at(0)->ClientId, wolf);
    EXPECT_EQ(facts.at(0)->CrowType, CrowType::CROWMOB);
    EXPECT_LE(facts.at(0)->VarHP, 0);
    // VarHP is the change in health, zero or negative: -30 would leave 90. The sum holds only
    // while a single cast cannot kill the wolf, as a dead one would be back at 120.
    EXPECT_EQ(WolfHp(), 120 + facts.at(0)->VarHP);
    // The caster learns of the cast from the consume message; the broadcast is for the others.
    EXPECT_TRUE(rowan->Received<Res::PlayerActionSkillBroadcastResponse>().empty());
}

}  // namespace
