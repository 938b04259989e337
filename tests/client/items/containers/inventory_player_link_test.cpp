#include <gtest/gtest.h>

#include "items/containers/inventory_data.h"
#include "tests/client/doubles/recording_skill_hotkeys.h"
#include "tests/client/items/containers/items_fixture.h"
#include "world/player/player_links.h"

namespace {

using ZOR::Mobile::GameModels::SNativeID;

// The own player's inventory component as the controller reaches it: through its item link.
class InventoryPlayerLink : public fixtures::Items {
protected:
    InventoryPlayerLink() {
        hotkeys = services->AddComponent<doubles::RecordingSkillHotkeys>();
        world::ISkillHotkeys::Instance.Set(hotkeys);
        data = own->gameObject().AddComponent<items::InventoryData>();
    }
    ~InventoryPlayerLink() override { world::ISkillHotkeys::Instance.Reset(); }

    doubles::RecordingSkillHotkeys* hotkeys = nullptr;
    items::InventoryData* data = nullptr;
};

TEST_F(InventoryPlayerLink, TheInventoryComponentServesTheControllersItemCalls) {
    world::IPlayerItemLink* link = world::IPlayerItemLink::Instance.get();
    ASSERT_EQ(link, data);

    Put(*holder->inventory, 4, Potion, 3);
    Put(*holder->inventory, 9, Arrow, 20);
    EXPECT_EQ(link->FindItemOnInventory(SNativeID(Arrow, 0)), 9);
    EXPECT_EQ(link->FindItemOnInventory(SNativeID(Potion, 0)), 4);
    EXPECT_EQ(link->FindItemOnInventory(SNativeID(Sword, 0)), std::nullopt);

    link->SetMoney(1234567);
    EXPECT_EQ(data->money, 1234567);

    EXPECT_FALSE(link->CharacterHaveWeapon());
    Put(*holder->equipment, 1, Sword);
    EXPECT_TRUE(link->CharacterHaveWeapon());

    // An equipped stack used up by the rule engine; a slot outside the container changes nothing.
    Put(*holder->equipment, 2, Arrow, 50);
    link->UpdateEquippedTurnNum(2, 49);
    EXPECT_EQ(holder->equipment->GetSlots()[2].amount, 49);
    link->UpdateEquippedTurnNum(-1, 1);
    link->UpdateEquippedTurnNum(40, 1);
    EXPECT_EQ(holder->equipment->GetSlots()[2].amount, 49);

    // The hot-keys' pending walks and the trade's countdowns.
    link->DisableSkillToMove();
    EXPECT_EQ(hotkeys->calls.back(), "DisableSkillToMove");
    link->TradeFrameMove(0.25f);
    link->TradeFrameMove(0.5f);
    EXPECT_EQ(trade->frames, (std::vector<float>{0.25f, 0.5f}));

    // Gone with its object; without hot-keys or a trade the calls do nothing.
    world::ISkillHotkeys::Instance.Reset();
    items::ITradeManager::Instance.Reset();
    link->DisableSkillToMove();
    link->TradeFrameMove(1);
    engine::Object::Destroy(&own->gameObject());
    stepper.Step();
    EXPECT_EQ(world::IPlayerItemLink::Instance.get(), nullptr);
}

}  // namespace
