/*
 * Checks how the item list kept in the character record is spread over the slots of the inventory
 * container. A test places a list in the record through Carry, then has it loaded, either by
 * calling the handler directly or by stepping until the own unit exists, and reads the result from
 * the container and the log. The list has to be in the record before the load runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/containers/inventory_data.h"
#include "items/containers/player_equipment.h"
#include "tests/client/items/containers/items_fixture.h"
#include "world/drops/player_item_reaction.h"
#include "world/registry/player_controls.h"

namespace {

class InventoryAtCreation : public fixtures::Items {
protected:
    void Carry(std::vector<std::shared_ptr<ItemInfo>> entries) {
        record->m_charInventory =
            std::make_shared<std::vector<std::shared_ptr<ItemInfo>>>(std::move(entries));
    }
    items::InventorySlot& bag(std::size_t k) { return holder->inventory->GetSlots()[k]; }
};

TEST_F(InventoryAtCreation, TheListPositionIsTheSlot) {
    auto sword = Instance(Sword, 4);
    // Main id 3 exists in the table, but with 0xFFFF as sub id the entry yields no item, so slot 3
    // stays empty like the null entry.
    auto broken = std::make_shared<ItemInfo>(ZOR::Mobile::GameModels::SNativeID(3, 0xFFFF));
    Carry({Instance(Potion, 30), nullptr, sword, broken, Instance(77, 2), Instance(Arrow, 200)});
    Put(*holder->inventory, 1, Potion, 9);  // left over from before: cleared first
    handler->PlayerLoadInventoryData();
    EXPECT_EQ(bag(0).amount, 30);
    EXPECT_FALSE(bag(1).item.IsValidItem());
    EXPECT_EQ(bag(2).amount, 1);
    EXPECT_EQ(sword->TurnNum, 1);  // a single item's count is forced in the record too
    EXPECT_EQ(bag(2).item.ItemInfo, sword);
    EXPECT_FALSE(bag(3).item.IsValidItem());
    EXPECT_FALSE(bag(4).item.IsValidItem());
    EXPECT_TRUE(log.Contains("Item Object - 77/0 does not exist!"));
    EXPECT_EQ(bag(5).amount, 200);
    EXPECT_EQ(bag(5).referenceIndex, 255);
}

TEST_F(InventoryAtCreation, AListLongerThanTheInventoryStopsAtItsEnd) {
    std::vector<std::shared_ptr<ItemInfo>> entries;
    // With 30 entries for 24 slots, entry 23 fills the last slot and the six left over lead to a
    // log line.
    for (int k = 0; k < 30; ++k)
        entries.push_back(Instance(Potion, 2));
    Carry(entries);
    handler->PlayerLoadInventoryData();
    EXPECT_EQ(bag(23).amount, 2);
    EXPECT_TRUE(log.Contains("has no inventory slot"));
}

TEST_F(InventoryAtCreation, TheOwnUnitGetsItsItemComponentsAndItsInventory) {
    Carry({Instance(Potion, 12)});
    record->m_charClass = CharacterClassEnum::ShamanMale;
    record->m_unitId = 1;
    services->AddComponent<world::PlayerControls>();
    // Nothing here calls PlayerLoadInventoryData, so the filled slot below shows that creating the
    // unit during these steps loads the inventory too.
    for (int i = 0; i < 3; ++i)
        stepper.Step();
    world::Unit* unit = handler->GetPlayer(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->GetComponent<items::InventoryData>(), nullptr);
    EXPECT_NE(unit->GetComponent<items::PlayerEquipment>(), nullptr);
    EXPECT_NE(unit->GetComponent<world::PlayerItemReaction>(), nullptr);
    EXPECT_EQ(bag(0).amount, 12);
    // The equipment filters follow the class: a shaman's left hand takes talismans.
    const auto& leftHand = holder->equipment->GetSlots()[2].AllowedItems;
    ASSERT_EQ(leftHand.size(), 1u);
    EXPECT_EQ(leftHand[0], ItemTypeEnum::Talisman);
}

}  // namespace
