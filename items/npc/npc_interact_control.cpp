/*
 * Turns shop actions on slots into server requests. Buying and selling both begin with the NPC the
 * own player follows and stop at the first check that fails, some silently, others with a log line
 * or a HUD message. Neither changes gold or slots here; they only send what is wanted. Reading a
 * scroll takes another path: it updates the skill container and builds no request in this code.
 */
#include "items/npc/npc_interact_control.h"

#include <string>

#include "engine/core/log.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/request_sink.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/default_charset.h"
#include "models/assets/mob_npc_object.h"
#include "models/character/char_data.h"
#include "models/rules/char_logic.h"
#include "protocol/messages/requests/item_requests.h"
#include "ui/hud/i_hud_hub.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/player/player_follow_to_attack.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit_crow.h"

namespace items {

namespace {

using ZOR::Mobile::GameModels::CrowScrptTable;
using ZOR::Mobile::GameModels::MobNpcObject;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;

// The id that GetNpcId gives when no NPC is selected.
constexpr std::uint16_t NoNpc = 0xFFFF;

// Reached through the transform the HUD holds for the player, so without a hub or that transform
// buying and selling do nothing.
const world::PlayerFollowToAttack* OwnFollow() {
    const ui::IHudHub* hub = ui::IHudHub::Instance.get();
    const engine::Transform* own = hub ? hub->playerCoordinate().get() : nullptr;
    return own ? own->gameObject().GetComponent<world::PlayerFollowToAttack>() : nullptr;
}

// The definition of the NPC with that id in view, or none.
const MobNpcObject* NpcDefinition(std::uint16_t npcId) {
    const world::PlayerHandler* handler = world::PlayerHandler::Instance.get();
    const world::UnitCrow* crow = handler ? handler->GetCrow(npcId) : nullptr;
    const CrowScrptTable* table = CrowScrptTable::instance.get();
    if (!crow || !table)
        return nullptr;
    return table->GetMobNpcObject(crow->crowDataId.MainId, crow->crowDataId.SubId);
}

// The id of the NPC the player follows; logs when there is none.
std::uint16_t SelectedNpc(const world::PlayerFollowToAttack& follow) {
    const std::uint16_t npcId = follow.GetNpcId();
    if (npcId == NoNpc)
        engine::Log::Warning("No selected NPC!");
    return npcId;
}

void Feedback(const std::string& text) {
    if (ui::IHudHub* hub = ui::IHudHub::Instance.get())
        hub->MessageFeedback(text, "DISABLE");
}

// The index that NpcTalkDialog::ChooseShopTab stores when it loads a list; without a HUD the first
// tab is assumed.
std::int32_t CurrentTab() {
    const ui::UIHUDFunctions* hud = ui::UIHUDFunctions::Instance.get();
    return hud ? hud->npcTabIndex : 0;
}

}  // namespace

void NpcInteractControl::Start() {
    InstanceContainer* holder = InstanceContainer::instance.get();
    // The shop container is required: without it the inventory's slots are not given this control
    // either. A missing inventory is merely skipped below.
    if (!holder || !holder->inventoryNPC)
        return;
    engine::Ref<NpcInteractControl> self(this);
    for (const auto& container : {holder->inventoryNPC, holder->inventory}) {
        if (!container)
            continue;
        for (InventorySlot& slot : container->GetSlots())
            slot.npcInteractControl = self;
    }
}

void NpcInteractControl::OnBuyItemFromNpc(InventorySlot& slot, std::uint16_t amount) {
    if (amount == 0)
        return;
    const InventorySlot::ItemObject* definition = slot.GetItemObject();
    const world::PlayerFollowToAttack* follow = OwnFollow();
    if (!definition || !follow)
        return;
    const std::uint16_t npcId = SelectedNpc(*follow);
    if (npcId == NoNpc)
        return;
    const MobNpcObject* npc = NpcDefinition(npcId);
    if (!npc)
        return;
    if (npc->crowSale.empty()) {
        engine::Log::Warning("No crow sale set in NPC!");
        return;
    }
    // Tab and slot index together name the goods by position in the NPC's own lists: tab 1 with
    // slot 3 is the fourth entry of crowSale[1]. Both are checked against those lists because the
    // request carries just the positions, not the item.
    const std::int32_t tab = CurrentTab();
    if (tab < 0 || static_cast<std::size_t>(tab) >= npc->crowSale.size())
        return;
    const auto& list = npc->crowSale[static_cast<std::size_t>(tab)].npcInventory;
    if (list.empty()) {
        engine::Log::Warning("No items set in crow sale!");
        return;
    }
    if (slot.index < 0 || static_cast<std::size_t>(slot.index) >= list.size())
        return;
    ILocalPlayerItems* own = ILocalPlayerItems::Instance.get();
    // Without a local player the gold counts as 0, so anything with a price is refused as too
    // expensive.
    const std::int64_t gold = own ? own->GetCharLogic().CharData->Money : 0;
    // Both factors are widened before the multiplication: 1000 pieces at 3,000,000 give
    // 3,000,000,000, which a signed 32-bit product could not hold. Gold equal to the total is
    // enough.
    if (gold <
        static_cast<std::int64_t>(amount) * static_cast<std::int64_t>(definition->BuyPrice)) {
        Feedback("Insufficient gold ! Unable to purchase item.");
        return;
    }
    const InstanceContainer* holder = InstanceContainer::instance.get();
    // The search gets the whole amount and the item's pile limit. A missing inventory is reported
    // to the player in the same way as a full one.
    if (!holder || !holder->inventory ||
        !InventoryObjectExtension::FindInsertableSlot(*holder->inventory, slot.item, amount,
                                                      definition->maxPile)) {
        Feedback("Insufficient inventory space ! Unable to purchase item.");
        return;
    }
    PlayerRequireBuyFromNpcRequest request;
    request.NpcId = npcId;
    request.SlotIndex = static_cast<std::uint8_t>(slot.index);
    request.BuyNum = amount;
    request.NpcTabIndex = static_cast<std::uint8_t>(tab);
    SendRequest(request);
}

void NpcInteractControl::OnSellItemFromNpc(InventorySlot& slot) {
    const InventorySlot::ItemObject* definition = slot.GetItemObject();
    const world::PlayerFollowToAttack* follow = OwnFollow();
    // The definition's sell flag decides whether an item may be sold at all; without it nothing is
    // sent and no message appears.
    if (!definition || !definition->flags.sell || !follow)
        return;
    const std::uint16_t npcId = SelectedNpc(*follow);
    // The definition is only tested for existence, which requires the NPC to be found in the
    // registry and the script table; nothing is read from it.
    if (npcId == NoNpc || !NpcDefinition(npcId))
        return;
    // The slot index travels in one byte.
    if (slot.index < 0 || slot.index > 0xFF)
        return;
    // Neither amount nor price is sent: the request names the NPC and the slot.
    PlayerRequireSaleToNpcRequest request;
    request.NpcId = npcId;
    request.SlotIndex = static_cast<std::uint8_t>(slot.index);
    SendRequest(request);
}

void NpcInteractControl::OnUseScroll(InventorySlot& slot) {
    const InventorySlot::ItemObject* definition = slot.GetItemObject();
    const InstanceContainer* holder = InstanceContainer::instance.get();
    if (!definition || !holder || !holder->skill)
        return;
    // The skill container applies the scroll and returns a count, and OnLearnSkill then runs that
    // many times; a count of 0 runs it not at all.
    const std::size_t learned = holder->skill->UpdateSkillOnScroll(definition->skillScroll);
    auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    // The charset is tested here and not earlier, so a missing one skips these calls but not the
    // skill update already made.
    for (std::size_t k = 0; charset && k < learned; ++k)
        charset->OnLearnSkill(&transform());
}

}  // namespace items
