/*
 * Tells the player when a drop is close enough to pick up and turns the pick-up button into a
 * server request. Each fixed update tests the registry's drops against the player's reach and
 * shows or hides the loot icon. A click searches again for the nearest drop, checks locally
 * whether it can be taken, and sends its id and kind. The drop itself is not removed here.
 */
#include "world/drops/player_item_reaction.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/request_sink.h"
#include "models/assets/default_charset.h"
#include "protocol/messages/message_texts.h"
#include "protocol/messages/requests/item_requests.h"
#include "ui/chat/i_head_chat_display.h"
#include "ui/hud/i_hud_item_panels.h"
#include "ui/options/i_audio_manager.h"
#include "world/drops/ground_drop.h"
#include "world/registry/player_handler.h"

namespace world {

using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
namespace Texts = ZOR::Mobile::Server::Shared::MessageTexts;

namespace {

constexpr std::uint16_t NoBubble = 0xFFFF;

// Shows a local refusal in the chat display; without a display the line is dropped, and the caller
// still stops.
void Refuse(std::string_view line) {
    if (ui::IHeadChatDisplay* chat = ui::IHeadChatDisplay::Instance.get())
        chat->ChatDisplay(NoBubble, "", std::string(line), Texts::ColourNames::DISABLE);
}

// Calls fn(drop component, crow type) for every live drop, items first.
template <class Fn>
void EachDrop(const PlayerHandler& registry, Fn&& fn) {
    // A true result from fn ends the whole walk, gold included. Entries whose component is gone
    // are skipped.
    for (const auto& entry : registry.itemDrops()) {
        if (engine::Component* drop = entry.get()) {
            if (fn(*drop, CrowType::CROWITEM))
                return;
        }
    }
    for (const auto& entry : registry.moneyDrops()) {
        if (engine::Component* drop = entry.get()) {
            if (fn(*drop, CrowType::CROWMONEY))
                return;
        }
    }
}

// Ids are narrowed to 16 bits, the width used for registry lookups. A component of neither drop
// type yields NoId.
std::uint16_t DropId(const engine::Component& drop) {
    if (const auto* item = dynamic_cast<const GroundItem*>(&drop))
        return static_cast<std::uint16_t>(item->data.id);
    if (const auto* gold = dynamic_cast<const GroundGold*>(&drop))
        return static_cast<std::uint16_t>(gold->data.id);
    return PlayerHandler::NoId;
}

}  // namespace

void PlayerItemReaction::Awake() {
    // The handler captures this component, so the returned token is kept for OnDisable to remove
    // exactly this subscription.
    if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
        subscription_ = hub->OnPickUpItemButtonClick().Add([this] { OnPickUpItem(); });
}

void PlayerItemReaction::OnDisable() {
    if (!subscription_)
        return;
    if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
        hub->OnPickUpItemButtonClick().Remove(*subscription_);
    // Cleared even when the hub is already gone, so a repeated OnDisable returns at once.
    subscription_.reset();
}

std::int32_t PlayerItemReaction::Reach(float bodyRadius) {
    // The clamp keeps the value within what a 32-bit integer can hold before the cast. The
    // fraction is cut before 12 is added: radius 1.5 gives 7.5, then 7, then a reach of 19.
    const float base = std::clamp(bodyRadius + 4.0f + 2.0f, -1.0e6f, 1.0e6f);
    return static_cast<std::int32_t>(base) + 12;
}

bool PlayerItemReaction::WithinReach(float squaredDistance, std::int32_t reach) {
    // The square is kept as 16 bits, as the server does: only small radii fit.
    const auto limit = static_cast<std::uint16_t>(static_cast<std::uint32_t>(reach) *
                                                  static_cast<std::uint32_t>(reach));
    // Both sides are squared, so no root is needed: reach 18 allows squared distances up to 324.
    // Reach 255 gives 65025, the largest square that fits; 256 wraps to 0.
    return squaredDistance <= static_cast<float>(limit);
}

std::int32_t PlayerItemReaction::OwnReach() const {
    // Without a local player the radius counts as 0, which gives a reach of 18.
    items::ILocalPlayerItems* player = items::ILocalPlayerItems::Instance.get();
    return Reach(player ? player->GetCharLogic().GETBODYRADIUS() : 0.0f);
}

bool PlayerItemReaction::AnyDropWithinReach() const {
    const PlayerHandler* registry = PlayerHandler::Instance.get();
    if (!registry || (registry->itemDrops().size() == 0 && registry->moneyDrops().size() == 0))
        return false;
    const std::int32_t reach = OwnReach();
    const engine::Vector3 own = transform().position();
    bool found = false;
    EachDrop(*registry, [&](engine::Component& drop, CrowType) {
        // Overwriting the flag is enough, because the walk stops at the first drop within reach;
        // otherwise the last false stands.
        found = WithinReach((drop.transform().position() - own).sqrMagnitude(), reach);
        return found;
    });
    return found;
}

std::optional<PlayerItemReaction::TargetInfo> PlayerItemReaction::FindNearestDrop() const {
    const PlayerHandler* registry = PlayerHandler::Instance.get();
    if (!registry)
        return std::nullopt;
    const std::int32_t reach = OwnReach();
    const engine::Vector3 own = transform().position();
    std::vector<TargetInfo> candidates;
    EachDrop(*registry, [&](engine::Component& drop, CrowType kind) {
        const engine::Vector3 at = drop.transform().position();
        if (WithinReach((at - own).sqrMagnitude(), reach))
            candidates.emplace_back(kind, DropId(drop), at);
        // False keeps the walk going, since the nearest drop can only be known after all have been
        // measured.
        return false;
    });
    if (candidates.empty())
        return std::nullopt;
    // Items are collected before gold and the sort is stable, so at equal distance an item wins
    // over a gold pile.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const TargetInfo& a, const TargetInfo& b) {
                         return (a.Position - own).magnitude() < (b.Position - own).magnitude();
                     });
    return candidates.front();
}

void PlayerItemReaction::FixedUpdate() {
    // The flag only drives the icon; the click does its own search and does not rely on it.
    nearItemDrop = AnyDropWithinReach();
    if (ui::IHudItemPanels* hub = ui::IHudItemPanels::Instance.get())
        hub->ShowLootIcon(nearItemDrop);
}

void PlayerItemReaction::OnPickUpItem() {
    const std::optional<TargetInfo> nearest = FindNearestDrop();
    items::ILocalPlayerItems* player = items::ILocalPlayerItems::Instance.get();
    const PlayerHandler* registry = PlayerHandler::Instance.get();
    if (!nearest || !player || !registry || !player->IsValidBody())
        return;
    if (nearest->CrowType == CrowType::CROWMONEY) {
        // The target holds just an id and kind, so the drop is looked up again. The cast gives
        // null for a missing entry as well as for another type, and both end the pick-up.
        const auto* gold = dynamic_cast<const GroundGold*>(registry->GetMoney(nearest->Id));
        if (!gold || gold->data.amount <= 0)
            return;
    } else {
        const auto* item = dynamic_cast<const GroundItem*>(registry->GetItem(nearest->Id));
        if (!item || !item->data.itemInfo)
            return;
        const auto& info = *item->data.itemInfo;
        const auto* definition = player->GetItemData(info.Id);
        if (!definition)
            return;
        // Question items need a current map with the option on; having no current map counts as
        // off.
        if (definition->type == ItemTypeEnum::QuestionItem &&
            !(registry->currentMap && registry->currentMap->qBoxEnable)) {
            Refuse("Now option for Q box is Off.");
            return;
        }
        const items::InstanceContainer* holder = items::InstanceContainer::instance.get();
        // The search gets the dropped count and the pile limit along with the item data. A missing
        // container or inventory is answered like a full one. Gold skips this check, as it needs
        // no slot.
        if (!holder || !holder->inventory ||
            !items::InventoryObjectExtension::FindInsertableSlot(
                *holder->inventory, definition->data, info.TurnNum, definition->maxPile)) {
            Refuse("Inventory is Full!");
            return;
        }
    }
    ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireFieldToInventoryRequest request;
    request.CrowType = nearest->CrowType;
    request.IsPet = false;
    request.Id = nearest->Id;
    // Sent only after every local check has passed, so a refused pick-up causes no request.
    items::SendRequest(request);
    const auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    ui::IAudioManager* audio = ui::IAudioManager::instance.get();
    // Plays right after sending, without waiting for the server's answer, so hearing it does not
    // mean the item was received.
    if (audio && charset && charset->defaultCharset)
        audio->PlaySfx(charset->defaultCharset->sPICKUP_ITEM);
}

}  // namespace world
