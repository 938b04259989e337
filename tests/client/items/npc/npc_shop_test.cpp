/*
 * Checks buying and selling through the actions on item slots: UseNpcBuy on a shop slot and
 * UseNpcSell on an inventory slot. Both need a followed NPC, whose id goes into the request
 * together with the slot index. A purchase is looked up in the NPC's crowSale list for
 * hub->npcTabIndex, then checked against gold and free space. Refusals differ in what they leave
 * behind: a feedback line, a log entry or nothing at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/npc/npc_interact_control.h"
#include "protocol/messages/requests/item_requests.h"
#include "tests/client/items/panels/panels_fixture.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Requests;

// Buying and selling through the shop's slot actions.
class NpcShop : public fixtures::Panels {
protected:
    // The shop shows the first list. A price of 100 against 1000 gold makes ten pieces exactly
    // affordable.
    NpcShop() {
        holder->inventoryNPC->LoadByte(&npc->crowSale[0]);
        for (auto& definition : table->database->ItemObjects)
            definition->BuyPrice = 100;
        own->logic.CharData->Money = 1000;
    }
    items::InventorySlot& ShopSlot(int index) { return holder->inventoryNPC->GetSlots()[index]; }
    // Leaves no inventory slot empty, so a test can then open up exactly one place for a purchase.
    void Fill(int mainId, std::int32_t amount) {
        for (std::size_t k = 0; k < holder->inventory->GetSlots().size(); ++k)
            Put(*holder->inventory, k, mainId, amount);
    }
};

TEST_F(NpcShop, TheShopAndInventorySlotsCarryTheActions) {
    EXPECT_TRUE(ShopSlot(0).npcInteractControl);
    EXPECT_TRUE(holder->inventory->GetSlots()[23].npcInteractControl);
}

TEST_F(NpcShop, GoldMustCoverAmountTimesPrice) {
    // Ten pieces cost 10 * 100 = 1000, so 999 is one short and 1000 is just enough.
    own->logic.CharData->Money = 999;
    ShopSlot(1).UseNpcBuy(10);
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_EQ(hud->feedback,
              std::vector<std::string>{"Insufficient gold ! Unable to purchase item.|DISABLE"});
    own->logic.CharData->Money = 1000;
    ShopSlot(1).UseNpcBuy(10);
    const auto* buy = sink->Only<PlayerRequireBuyFromNpcRequest>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->NpcId, NpcId);
    EXPECT_EQ(buy->SlotIndex, 1);
    EXPECT_EQ(buy->BuyNum, 10);
    EXPECT_EQ(buy->NpcTabIndex, 0);
}

TEST_F(NpcShop, TheOnlyStackMustHoldTheWholeAmount) {
    // maxPile 100: a stack of 96 takes 4 more, not 5.
    Fill(Sword, 1);
    // With swords in the other slots, this pile is the only place the potions can go.
    Put(*holder->inventory, 9, Potion, 96);
    ShopSlot(1).UseNpcBuy(5);
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_EQ(hud->feedback,
              std::vector<std::string>{
                  "Insufficient inventory space ! Unable to purchase item.|DISABLE"});
    ShopSlot(1).UseNpcBuy(4);
    ASSERT_NE(sink->Only<PlayerRequireBuyFromNpcRequest>(), nullptr);
}

// These refusals give neither a request nor feedback: a zero amount, an empty slot, a tab without
// a list and a tab without that entry.
TEST_F(NpcShop, SilentRefusals) {
    ShopSlot(0).UseNpcBuy(0);
    ShopSlot(5).UseNpcBuy(1);  // no item there
    hub->npcTabIndex = 7;
    ShopSlot(0).UseNpcBuy(1);
    hub->npcTabIndex = 1;
    // The slot still displays the first tab's item, as the container was not reloaded. The entry
    // is looked up by npcTabIndex, so the purchase still fails.
    ShopSlot(1).UseNpcBuy(1);  // the second tab has one entry
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_TRUE(hud->feedback.empty());
}

TEST_F(NpcShop, WithoutAnNpcSelectedNothingIsBoughtOrSold) {
    follow->DisableFollow();
    follow->SetEnemy(ZOR::Mobile::Enumerators::CrowType::CROWMOB, &crowObject->gameObject());
    auto& sword = Put(*holder->inventory, 0, Sword);
    // Items are made sellable so that the missing NPC is the only thing left to stop the sale.
    for (auto& definition : table->database->ItemObjects)
        definition->flags.sell = true;
    ShopSlot(0).UseNpcBuy(1);
    sword.UseNpcSell();
    EXPECT_TRUE(sink->sent.empty());
    EXPECT_TRUE(log.Contains("No selected NPC!"));
}

TEST_F(NpcShop, AnNpcWithoutShopListsOrEntriesIsLogged) {
    // The shop container keeps its items, so the purchase gets as far as the NPC's own lists. An
    // empty list and a missing list are logged differently.
    npc->crowSale[0].npcInventory.clear();
    ShopSlot(0).UseNpcBuy(1);
    EXPECT_TRUE(log.Contains("No items set in crow sale!"));
    npc->crowSale.clear();
    ShopSlot(0).UseNpcBuy(1);
    EXPECT_TRUE(log.Contains("No crow sale set in NPC!"));
    EXPECT_TRUE(sink->sent.empty());
}

TEST_F(NpcShop, SellingNeedsTheSellFlag) {
    auto& sword = Put(*holder->inventory, 6, Sword);
    sword.UseNpcSell();
    EXPECT_TRUE(sink->sent.empty());
    // Only the flag changes between the two attempts; the same slot is refused first and sold
    // afterwards, so the definition is read at the moment of selling.
    for (auto& definition : table->database->ItemObjects)
        definition->flags.sell = true;
    sword.UseNpcSell();
    const auto* sale = sink->Only<PlayerRequireSaleToNpcRequest>();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->NpcId, NpcId);
    EXPECT_EQ(sale->SlotIndex, 6);
}

TEST_F(NpcShop, ANotSellableItemIsRefusedAfterTheConfirmation) {
    hub->inventory->SetEnabled(true);
    Put(*holder->inventory, 0, Sword);
    auto& inventoryPanel = PanelAt("Canvas/HUD/Inventory/InventoryPanel");
    auto& shop = PanelAt("Canvas/HUD/NPC/ShopPanel");
    // OnDragEnd takes its target from these two fields, so setting them replaces moving a pointer
    // over the shop.
    items::MouseData::interfaceMouseIsOver = &shop;
    items::MouseData::slotHoveredOver = shop.slotsOnInterface[0].first;
    inventoryPanel.OnDragEnd(*inventoryPanel.slotsOnInterface[0].first);
    // The question appears even though the item can't be sold; the refusal comes only after
    // Continue.
    ASSERT_TRUE(dialog().IsShown());
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_TRUE(sink->sent.empty());
}

// An open trade blocks neither direction, unlike drags between the item panels. The two requests
// are one purchase and one sale.
TEST_F(NpcShop, NeitherBuyingNorSellingChecksTheTradeWindow) {
    panels->tradeOpen = true;
    for (auto& definition : table->database->ItemObjects)
        definition->flags.sell = true;
    ShopSlot(0).UseNpcBuy(1);
    Put(*holder->inventory, 0, Sword).UseNpcSell();
    EXPECT_EQ(sink->sent.size(), 2u);
}

}  // namespace
