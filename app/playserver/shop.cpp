/*
 * Carries out purchases from and sales to an NPC near the player. Both directions follow one
 * order: check the request against the NPC, the item data and what the player carries, change the
 * Carried contents, commit them, and only then send the new gold and slot to the client. A request
 * that fails a check changes nothing and leaves a note.
 */
#include "app/playserver/shop.h"

#include <string>

#include "app/playserver/inventory.h"
#include "models/items/item_rules.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
using ZOR::Mobile::Enumerators::ItemGenerateEnums;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::GameModels::Item::ItemRules;

}  // namespace

// The message type is compared before each cast, which is what makes the static_cast valid. A
// refused trade still returns true, because the message was dealt with here; false means it is of
// another kind.
bool NpcShop::Handle(PlaySession& session, const IMessageData& message) {
    if (message.Type() == Req::PlayerRequireBuyFromNpcRequest::MessageType) {
        Buy(session, static_cast<const Req::PlayerRequireBuyFromNpcRequest&>(message));
        return true;
    }
    if (message.Type() == Req::PlayerRequireSaleToNpcRequest::MessageType) {
        Sell(session, static_cast<const Req::PlayerRequireSaleToNpcRequest&>(message));
        return true;
    }
    return false;
}

void NpcShop::Buy(PlaySession& session, const Req::PlayerRequireBuyFromNpcRequest& request) {
    const PlayCrow* npc = NpcNear(world_, session, request.NpcId);
    if (!npc || !npc->definition)
        return Refuse(session, "no NPC of that id near");
    const auto& lists = npc->definition->crowSale;
    // The tab is tested before the slot, since the second test already indexes the list with it.
    // Both numbers come from the client.
    if (request.NpcTabIndex >= lists.size() ||
        request.SlotIndex >= lists[request.NpcTabIndex].npcInventory.size())
        return Refuse(session, "not on the NPC's sale list");
    const auto& entry = lists[request.NpcTabIndex].npcInventory[request.SlotIndex];
    const ItemObject* definition = world_.data().FindItem(entry.itemId);
    if (!definition || request.BuyNum == 0)
        return Refuse(session, "no such item");
    // A bundle (arrows, talismans) gives its uses; a non-piling item comes one at a time.
    const std::uint32_t count = static_cast<std::uint32_t>(request.BuyNum) *
                                ItemRules::GetApplyNum(definition->type, definition->volume);
    // A piling item is limited by its total count: 3 bundles of 50 make 150, refused at a maxPile
    // of 100. For other items the number bought must be exactly 1.
    if (Piles(*definition) ? count > definition->maxPile : request.BuyNum != 1)
        return Refuse(session, "more than one slot holds");
    // Charged per unit bought, not per use: 3 bundles of 50 at a price of 200 cost 600. Widening
    // to 64 bits before multiplying keeps the product from overflowing.
    const std::int64_t price =
        static_cast<std::int64_t>(request.BuyNum) * static_cast<std::int64_t>(definition->BuyPrice);
    Carried carried = Carried::Of(session);
    if (carried.money < price)
        return Refuse(session, "not enough gold");
    const auto slot =
        InsertableSlot(carried.inventory, *definition, static_cast<std::uint16_t>(count));
    if (!slot)
        return Refuse(session, "no room in the inventory");

    PlayItem& target = carried.inventory[*slot];
    // Must be read before target is replaced, as it also selects the message sent at the end.
    const bool added = !IsEmptyItem(target);
    auto bought = std::make_shared<ItemInfo>(
        added ? ItemInfo::CopyOf(*target)
              : ItemInfo(entry.itemId, static_cast<std::uint16_t>(count)));
    // A grown pile keeps the properties of the item already there; only a newly made one takes its
    // origin and grades from the sale entry.
    if (added) {
        bought->TurnNum = static_cast<std::uint16_t>(bought->TurnNum + count);
    } else {
        bought->GenerationType = ItemGenerateEnums::NPC;
        bought->Damage = entry.npcItemGrade.weapon;
        bought->Defense = entry.npcItemGrade.armor;
    }
    // The slot gets a new record instead of an edit in place, so other holders of the old pointer
    // keep the old count.
    target = std::move(bought);
    carried.money -= price;
    carried.Commit(world_, session);
    SendMoney(world_, session, carried.money);
    if (added)
        SendCount(world_, session, ItemSlotTypeEnum::Inventory, 0, *slot, target->TurnNum);
    else
        SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, *slot, target);
    world_.Note(session.record.name + " bought " + definition->Name + " for " +
                std::to_string(price) + " gold.");
}

void NpcShop::Sell(PlaySession& session, const Req::PlayerRequireSaleToNpcRequest& request) {
    if (!NpcNear(world_, session, request.NpcId))
        return Refuse(session, "no NPC of that id near");
    Carried carried = Carried::Of(session);
    PlayItem* item = EntryAt(carried.inventory, request.SlotIndex);
    // An absent slot and an item without a definition both end as null here, so the one test below
    // covers them.
    const ItemObject* definition = item ? DefinitionOf(world_, *item) : nullptr;
    if (!definition || !definition->flags.sell)
        return Refuse(session, "an item that does not sell");
    // The whole stack is sold. Its price has to be worked out before the slot is emptied, because
    // it depends on TurnNum.
    const std::uint32_t price =
        ItemRules::GetSellPrice(definition->stackable, definition->maxPile, definition->type,
                                definition->volume, definition->SellPrice, (*item)->TurnNum);
    *item = EmptyItem();
    carried.money += price;
    carried.Commit(world_, session);
    SendMoney(world_, session, carried.money);
    SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, request.SlotIndex, *item);
    world_.Note(session.record.name + " sold " + definition->Name + " for " +
                std::to_string(price) + " gold.");
}

// Writes a note only and sends the client nothing.
void NpcShop::Refuse(const PlaySession& session, const std::string& why) const {
    world_.Note("A trade with an NPC by " + session.record.name + " refused: " + why + ".");
}

}  // namespace app
