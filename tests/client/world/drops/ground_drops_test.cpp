/*
 * Checks the life of items and gold lying on the ground, from the server's drop message to their
 * removal, and the player's attempts to pick them up. Drops are fed as messages and then looked up
 * by id in the handler, while a press of the panel's pick-up button goes through the reaction
 * component to the request sink. Refusals made on the client show up as chat lines or as no
 * request at all. The prefab templates and the character settings have to be in place before a
 * drop is fed, which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "models/assets/default_charset.h"
#include "protocol/messages/messages.h"
#include "tests/client/items/containers/items_fixture.h"
#include "world/drops/ground_drop.h"
#include "world/drops/player_item_reaction.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using world::PlayerItemReaction;
using ZOR::Mobile::Enumerators::CrowType;

engine::ObjectTemplate Labelled(const char* name) {
    return engine::ObjectTemplate(name, [](engine::GameObject& o) {
        o.AddComponent<engine::AudioSource>();
        auto* label = engine::GameObject::Create("label", &o.transform());
        label->AddComponent<engine::Label>();
    });
}

class GroundDrops : public fixtures::Items {
protected:
    GroundDrops() {
        engine::Resources::RegisterTemplate("ItemObject/Prefabs/ItemDrop", Labelled("ItemDrop"));
        engine::Resources::RegisterTemplate("ItemObject/Prefabs/GoldDrop", Labelled("GoldDrop"));
        auto* charset = services->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
        charset->defaultCharset = std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
        // Drops last 10 seconds in these tests; the age sent with a drop counts towards that.
        charset->defaultCharset->maxItemAge = 10;
        charset->defaultCharset->sPICKUP_ITEM = "PICKUP";
        // body radius 0: reach int(0 + 6) + 12 = 18
        reaction = own->gameObject().AddComponent<PlayerItemReaction>();
        stepper.Step();
    }

    // The stack always holds 3 pieces, which the inventory-room cases rely on. An age of 0 is a
    // fresh drop; a larger one has already been lying for that many seconds.
    void DropItem(std::int16_t id, engine::Vector3 at, int item = Potion, float age = 0) {
        DropItemResponse m;
        ZOR::Mobile::GameModels::DropClientItem data;
        data.id = id;
        data.itemInfo = *Instance(item, 3);
        data.position = at;
        data.age = age;
        m.Data = data;
        Feed(m);
    }
    void DropGold(std::int16_t id, engine::Vector3 at, std::int64_t amount = 40) {
        DropMoneyResponse m;
        ZOR::Mobile::GameModels::DropClientMoney data;
        data.id = id;
        data.amount = amount;
        data.position = at;
        m.Data = data;
        Feed(m);
    }
    PlayerItemReaction* reaction = nullptr;
};

TEST(Reach, ItsSquareIsKeptIn16Bits) {
    // The fraction is cut before 12 is added: int(2.5 + 6) + 12 = 8 + 12 = 20. The first argument
    // of WithinReach is a squared distance, the second a plain reach.
    EXPECT_EQ(PlayerItemReaction::Reach(2.5f), 20);
    EXPECT_TRUE(PlayerItemReaction::WithinReach(20.0f * 20.0f, 20));
    EXPECT_FALSE(PlayerItemReaction::WithinReach(20.01f * 20.01f, 20));
    // 256² is 65536, whose low 16 bits are 0: nothing but distance 0 is within reach.
    EXPECT_TRUE(PlayerItemReaction::WithinReach(0.0f, 256));
    EXPECT_FALSE(PlayerItemReaction::WithinReach(1.0f, 256));
    // 300² = 90000 keeps 24464.
    EXPECT_TRUE(PlayerItemReaction::WithinReach(24464.0f, 300));
    EXPECT_FALSE(PlayerItemReaction::WithinReach(24465.0f, 300));
}

TEST_F(GroundDrops, ShownNamedRegisteredAndGoneAfterTheirAge) {
    DropItem(12, {3, 0, 0});
    DropGold(13, {0, 0, 4}, 1250);
    auto* item = dynamic_cast<world::GroundItem*>(handler->GetItem(12));
    auto* gold = dynamic_cast<world::GroundGold*>(handler->GetMoney(13));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(item->GetComponentInChildren<engine::Label>()->text(), "item1");
    EXPECT_EQ(gold->GetComponentInChildren<engine::Label>()->text(), "1250");
    // The item was fed first, so its sound is the first call recorded.
    EXPECT_EQ(audio->calls.front(), "PlaySfx ITEMDROP_COIN on ItemDrop(Clone)");
    // 9.9 seconds is just short of the age limit of 10, and the next 0.2 bring the total to 10.1,
    // past it.
    stepper.StepSeconds(9.9);
    EXPECT_NE(handler->GetItem(12), nullptr);
    stepper.StepSeconds(0.2);
    EXPECT_EQ(handler->GetItem(12), nullptr);
    EXPECT_EQ(handler->GetMoney(13), nullptr);
    EXPECT_EQ(handler->itemDrops().size(), 0u);
}

TEST_F(GroundDrops, ALyingDropMakesNoSoundAndBadDropsAreRefused) {
    DropItem(1, {}, Potion, 0.5f);
    EXPECT_TRUE(audio->calls.empty());
    // Ids outside the range at either end add nothing, so the count stays at 1 for the drop with
    // id 1.
    DropItem(3000, {});
    DropItem(-1, {});
    EXPECT_EQ(handler->itemDrops().size(), 1u);
    EXPECT_TRUE(log.Contains("drop id 3000 is out of range"));
    // No item data exists for 77: the id 2 is acceptable, but the drop is refused with a log line.
    DropItem(2, {}, 77);
    EXPECT_EQ(handler->GetItem(2), nullptr);
    EXPECT_TRUE(log.Contains("DropItemResponseMessage() Error: itemData == null"));
}

// The first drop would expire at 10 s. Its successor under the same id arrives at 5 s with age 1,
// so it has 9 s left and lasts until 14 s. At 10.1 s the first timer has run out and the id must
// still be taken.
TEST_F(GroundDrops, AnOldDropsTimerNeverRemovesItsSuccessor) {
    DropItem(5, {});
    stepper.StepSeconds(5);
    DropItem(5, {}, Potion, 1.0f);
    stepper.StepSeconds(5.1);
    EXPECT_NE(handler->GetItem(5), nullptr);
    // The server's removal takes effect at 10.1 s, well before the successor's own age would end
    // it at 14 s.
    DropOutResponse out;
    ZOR::Mobile::GameModels::TargetInfoID entry;
    entry.Crow = CrowType::CROWITEM;
    entry.Id = 5;
    out.ADD_CROW(entry);
    Feed(out);
    stepper.Step();
    EXPECT_EQ(handler->GetItem(5), nullptr);
    EXPECT_EQ(handler->itemDrops().size(), 0u);
}

TEST_F(GroundDrops, LootIconAndTheNearestPickUp) {
    DropGold(2, {0, 0, 10});
    DropItem(3, {0, 0, -10});
    DropItem(4, {0, 0, 19});  // out of reach (18)
    // The loot icon is checked after a frame has run, not straight after the messages.
    stepper.Step();
    EXPECT_TRUE(panels->lootIcon);
    // Same distance: the item wins over the gold.
    panels->pickUp.Invoke();
    const auto* request = sink->Only<PlayerRequireFieldToInventoryRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->CrowType, CrowType::CROWITEM);
    EXPECT_EQ(request->Id, 3);
    EXPECT_FALSE(request->IsPet);
    EXPECT_EQ(audio->calls.back(), "PlaySfx PICKUP");
    // The drop stays until the server answers; a second press asks again.
    panels->pickUp.Invoke();
    EXPECT_EQ(sink->sent.size(), 2u);

    // The item is now 11 away and the gold 10, so the gold is nearest. No frame is stepped before
    // the press, so distances must be measured when the button is pressed.
    handler->GetItem(3)->gameObject().transform().SetPosition({0, 0, 11});
    sink->sent.clear();
    panels->pickUp.Invoke();
    ASSERT_NE(sink->Only<PlayerRequireFieldToInventoryRequest>(), nullptr);
    EXPECT_EQ(sink->Only<PlayerRequireFieldToInventoryRequest>()->CrowType, CrowType::CROWMONEY);

    // From z = 100 the closest drop, at z = 19, is 81 away, far beyond the reach of 18.
    own->transform().SetPosition({0, 0, 100});
    stepper.Step();
    EXPECT_FALSE(panels->lootIcon);
    sink->sent.clear();
    panels->pickUp.Invoke();
    EXPECT_TRUE(sink->sent.empty());
}

// The refusals are lifted one after another, so each press meets the next one: the map's Q box
// option, then room in the inventory, then the player's body.
TEST_F(GroundDrops, ClientSideRefusals) {
    DropItem(7, {1, 0, 0}, QBox);
    panels->pickUp.Invoke();
    EXPECT_TRUE(sink->sent.empty());
    ASSERT_EQ(chat->lines.size(), 1u);
    EXPECT_EQ(chat->lines[0], "bubble 65535 [] Now option for Q box is Off.|DISABLE");

    ZOR::Mobile::GameModels::Maps map;
    map.qBoxEnable = true;
    handler->currentMap = map;
    // Swords in all 24 slots leave neither a free slot nor a Q box stack to add to.
    for (std::size_t k = 0; k < 24; ++k)
        Put(*holder->inventory, k, Sword);
    panels->pickUp.Invoke();
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_EQ(chat->lines.back(), "bubble 65535 [] Inventory is Full!|DISABLE");

    // A stack of the same item with room for all three accepts it; one that would overflow not.
    Put(*holder->inventory, 10, QBox, 7);
    panels->pickUp.Invoke();
    EXPECT_EQ(sink->sent.size(), 1u);
    Put(*holder->inventory, 10, QBox, 8);
    panels->pickUp.Invoke();
    EXPECT_EQ(sink->sent.size(), 1u);

    own->validBody = false;
    // A stack of 1 has ample room for 3 more, so only the invalid body can hold the request back.
    Put(*holder->inventory, 10, QBox, 1);
    panels->pickUp.Invoke();
    EXPECT_EQ(sink->sent.size(), 1u);
}

}  // namespace
