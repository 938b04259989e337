/*
 * Covers the three-slot potion bar, which mirrors inventory potions without taking them out of
 * their slots. SetActionSlots fills a bar slot and registers it with the own player's quick slots,
 * stepping the world refreshes its total, and OnUseActionSlot turns it into a drug request. A
 * reload keeps or empties the bar depending on the character id in the record.
 */
#include <gtest/gtest.h>

#include "items/containers/inventory_data.h"
#include "tests/client/items/containers/items_fixture.h"

namespace {

using ZOR::Mobile::Enumerators::ActionSlotEnum;

class PotionBar : public fixtures::Items {
protected:
    PotionBar() {
        data = own->gameObject().AddComponent<items::InventoryData>();
        // Gives the new component its first step before a test starts to use it.
        stepper.Step();
    }
    items::InventorySlot& bar(std::size_t k) { return holder->inventoryHotkey->GetSlots()[k]; }
    items::InventorySlot& bag(std::size_t k) { return holder->inventory->GetSlots()[k]; }

    items::InventoryData* data = nullptr;
};

TEST_F(PotionBar, ShowsTheTotalOverAllStacksAndEmptiesWithinOneStep) {
    Put(*holder->inventory, 2, Potion, 30);
    Put(*holder->inventory, 9, Potion, 45);
    holder->inventory->SetActionSlots(bag(2), bar(2));
    EXPECT_EQ(own->logic.ActionQuickSlots[2].actionEnum, ActionSlotEnum::EMACT_SLOT_DRUG);
    EXPECT_EQ(own->logic.ActionQuickSlots[2].nativeId.MainId, Potion);
    // Right after the assignment the bar shows just the source stack. The step below adds up both
    // stacks, 30 + 45 = 75.
    EXPECT_EQ(bar(2).amount, 30);
    EXPECT_EQ(bag(2).amount, 30);  // the inventory keeps its potions
    EXPECT_TRUE(sink->sent.empty());
    stepper.Step();
    EXPECT_EQ(bar(2).amount, 75);

    EXPECT_TRUE(data->OnUseActionSlot(&bar(2)));
    // The request carries the bar index 2, not the inventory slot the potion came from.
    EXPECT_EQ(own->drugRequests, std::vector<std::int32_t>{2});

    // The server takes the last potions away; the bar follows at the next step.
    bag(2).RemoveItem();
    bag(9).RemoveItem();
    stepper.Step();
    EXPECT_FALSE(bar(2).item.IsValidItem());
    EXPECT_EQ(bar(2).amount, 0);
    EXPECT_FALSE(own->logic.ActionQuickSlots[2].Valid());
}

TEST_F(PotionBar, RefusesWhileTradingAndForNonPotions) {
    Put(*holder->inventory, 0, Potion, 5);
    Put(*holder->inventory, 1, Arrow, 5);
    panels->tradeOpen = true;
    holder->inventory->SetActionSlots(bag(0), bar(0));
    EXPECT_FALSE(bar(0).item.IsValidItem());
    panels->tradeOpen = false;
    holder->inventory->SetActionSlots(bag(1), bar(0));
    EXPECT_FALSE(bar(0).item.IsValidItem());
    // Repeats the first call with the trade closed, which proves that the open trade caused the
    // refusal.
    holder->inventory->SetActionSlots(bag(0), bar(0));
    ASSERT_TRUE(bar(0).item.IsValidItem());
    panels->tradeOpen = true;
    EXPECT_FALSE(data->OnUseActionSlot(&bar(0)));
    EXPECT_TRUE(own->drugRequests.empty());
    // There is no fourth quick slot.
    panels->tradeOpen = false;
    EXPECT_FALSE(data->OnSetActionSlot(3, table->GetItemObject(Potion, 0)));
    EXPECT_FALSE(data->OnSetActionSlot(-1, table->GetItemObject(Potion, 0)));
}

TEST_F(PotionBar, ANewCharacterStartsEmptyAndAMapChangeKeepsTheBar) {
    Put(*holder->inventory, 0, Potion, 5);
    record->m_id = "first";
    // Ties the bar to the character "first". It has to come before the bar is filled, because a
    // reload under a new id empties the bar.
    handler->ReloadActionSlots();
    holder->inventory->SetActionSlots(bag(0), bar(1));
    // Wipes just the registration and leaves the bar slot filled, so a valid quick slot after the
    // reload must have been registered anew.
    own->logic.ActionQuickSlots[1].Reset();

    // The same character after a map change: the bar is kept and registered again.
    handler->ReloadActionSlots();
    EXPECT_TRUE(bar(1).item.IsValidItem());
    EXPECT_TRUE(own->logic.ActionQuickSlots[1].Valid());

    record->m_id = "second";
    handler->ReloadActionSlots();
    EXPECT_FALSE(bar(1).item.IsValidItem());
}

TEST_F(PotionBar, SearchesAndTheWeaponTest) {
    Put(*holder->inventory, 4, Potion, 5);
    Put(*holder->inventory, 6, Potion, 7);
    const Item potion = table->GetItemObject(Potion, 0)->CreateItem();
    // Both slots 4 and 6 match; the search returns the lower one, while the count covers both, 5 +
    // 7 = 12.
    EXPECT_EQ(data->FindItemOnInventory(potion), &bag(4));
    EXPECT_EQ(data->CountTurnItem(potion), 12);
    EXPECT_FALSE(data->CharacterHaveWeapon());
    Put(*holder->equipment, 1, Sword);
    EXPECT_TRUE(data->CharacterHaveWeapon());
}

}  // namespace
