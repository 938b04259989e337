/*
 * Serves the three grinding requests: registering an inventory item or refine, grinding the
 * registered pair, and cancelling. Register only remembers a slot index and an Id in the
 * connection's window, so nothing leaves the inventory before Grind. Grind looks the pair up
 * again, asks the grade rules, draws the outcome, commits the changed inventory and only then
 * tells the client. A window lasts until Cancel or the end of the session, so the same pair can be
 * ground repeatedly without registering again.
 */
#include "app/playserver/upgrade.h"

#include <string>

#include "app/playserver/inventory.h"
#include "items/upgrade/item_upgrade_manager.h"
#include "protocol/messages/requests/grinding_requests.h"
#include "protocol/messages/responses/storage_responses.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ItemGrindingEnum;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ItemGrindingResultEnum;

// Slot indexes within the client's upgrade window, matching the two members of Window.
constexpr std::size_t ItemSlot = 0;
constexpr std::size_t RefineSlot = 1;

// A grade outside the table has rate 0, which Draw never passes. With three entries, grade 2 reads
// the last one and grade 3 gives 0.
float RateAt(const std::vector<float>& table, int grade) {
    return grade >= 0 && static_cast<std::size_t>(grade) < table.size()
               ? table[static_cast<std::size_t>(grade)]
               : 0.0f;
}

}  // namespace

ItemUpgrade::ItemUpgrade(GameWorld& world) : world_(world), random_(std::random_device{}()) {}

bool ItemUpgrade::Handle(PlaySession& session, const IMessageData& message) {
    switch (message.Type()) {
        case Req::PlayerGrindingRegisterItemRequest::MessageType:
            Register(session, message);
            return true;
        case Req::PlayerGrindingRequest::MessageType:
            Grind(session);
            return true;
        case Req::PlayerGrindingCancelRequest::MessageType:
            Cancel(session);
            return true;
        default:
            return false;
    }
}

void ItemUpgrade::Register(PlaySession& session, const IMessageData& message) {
    // The cast relies on Handle having matched the message type first.
    const auto& request = static_cast<const Req::PlayerGrindingRegisterItemRequest&>(message);
    Carried carried = Carried::Of(session);
    PlayItem* entry = EntryAt(carried.inventory, request.Index);
    const ItemObject* definition = entry ? DefinitionOf(world_, *entry) : nullptr;
    const bool refine = request.ItemGrindingEnum == ItemGrindingEnum::REFINES;
    // The requested slot and the item's type have to agree both ways: a refine is refused for the
    // item slot, and anything else for the refine slot. A slot without a known item definition is
    // refused too.
    if (!definition || refine != (definition->type == ItemTypeEnum::Refines))
        return Refuse(session, "an item that does not go there");
    // Registering again for the same slot replaces the earlier choice.
    Window& window = windows_[session.connection];
    (refine ? window.refine : window.item) = Registered{request.Index, (*entry)->Id};
    SendSlot(world_, session, ItemSlotTypeEnum::ItemUpgrade, 0, refine ? RefineSlot : ItemSlot,
             *entry);
}

void ItemUpgrade::Grind(PlaySession& session) {
    Window& window = windows_[session.connection];
    Carried carried = Carried::Of(session);
    // Still the registered items, in their slots.
    auto current = [&](const std::optional<Registered>& r) -> PlayItem* {
        // Gives null when nothing was registered, or when the slot has since been emptied or holds
        // an item with another Id.
        PlayItem* entry = r ? EntryAt(carried.inventory, r->inventoryIndex) : nullptr;
        return entry && !IsEmptyItem(*entry) && (*entry)->Id == r->id ? entry : nullptr;
    };
    // These point into carried.inventory, so assigning through them below edits the carried items
    // that Commit then stores.
    PlayItem* item = current(window.item);
    PlayItem* refine = current(window.refine);
    const ItemObject* itemDefinition = item ? DefinitionOf(world_, *item) : nullptr;
    const ItemObject* refineDefinition = refine ? DefinitionOf(world_, *refine) : nullptr;
    const auto& constants = *world_.data().charset;
    // Missing items go in as null and are left to the rules to refuse. The code after the refusal
    // dereferences the item, the refine and its definition without further checks.
    const auto refusal = items::ItemUpgradeManager::GrindRefusal(
        itemDefinition, item ? item->get() : nullptr, refineDefinition,
        refine ? refine->get() : nullptr, constants);
    if (refusal) {
        Refuse(session, "an upgrade the grade rules do not allow");
        // The client's grind button waits for a result.
        return Result(session, false, false, false);
    }
    const auto type = refineDefinition->upgradeSettings.typeEnum;
    const int grade = (*item)->GetGrade(type);
    const std::uint16_t used =
        items::ItemUpgradeManager::RefinesNeeded(grade, constants).value_or(1);

    // Each draw happens only if the ones before it failed, so the later rates are conditional.
    // With rates 0.5, 0.2 and 0.5, the item is destroyed in 0.5 * 0.2 = 10% of grinds and reset in
    // 0.5 * 0.8 * 0.5 = 20%; in the remaining 20% it stays as it was.
    const bool succeeded = Draw(RateAt(constants.fGradeRate, grade));
    const bool terminated = !succeeded && Draw(RateAt(constants.fGradeTerminateRate, grade));
    const bool reset = !succeeded && !terminated && Draw(RateAt(constants.fGradeResetRate, grade));
    if (terminated) {
        *item = EmptyItem();
    } else {
        // The change is made on a copy that then replaces the entry, so other holders of the old
        // item object don't see it change.
        auto ground = std::make_shared<ItemInfo>(ItemInfo::CopyOf(**item));
        if (succeeded)
            ground->AddGrind(type);
        else if (reset)
            ground->ResetGrind(type);
        *item = std::move(ground);
    }
    // Computed as int, so using more than the stack holds gives a negative number instead of
    // wrapping. A stack of 5 with 3 used keeps 2; one with nothing left becomes an empty slot.
    const int left = (*refine)->TurnNum - used;
    if (left > 0) {
        auto rest = std::make_shared<ItemInfo>(ItemInfo::CopyOf(**refine));
        rest->TurnNum = static_cast<std::uint16_t>(left);
        *refine = std::move(rest);
    } else {
        *refine = EmptyItem();
    }
    carried.Commit(world_, session);

    // Read before the registrations are reset below.
    const std::size_t itemIndex = window.item->inventoryIndex;
    const std::size_t refineIndex = window.refine->inventoryIndex;
    // The client shows the item in both its inventory slot and the upgrade window, so both are
    // updated.
    SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, itemIndex, *item);
    SendSlot(world_, session, ItemSlotTypeEnum::ItemUpgrade, 0, ItemSlot, *item);
    if (IsEmptyItem(*refine))
        SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, refineIndex, *refine);
    else
        SendCount(world_, session, ItemSlotTypeEnum::Inventory, 0, refineIndex, (*refine)->TurnNum);
    SendSlot(world_, session, ItemSlotTypeEnum::ItemUpgrade, 0, RefineSlot, *refine);
    // A destroyed item or a used-up refine loses its registration; whatever survives stays
    // registered for the next grind.
    if (terminated)
        window.item.reset();
    if (IsEmptyItem(*refine))
        window.refine.reset();
    world_.Note(session.record.name + "'s upgrade at grade " + std::to_string(grade) +
                (succeeded ? " succeeded." : " failed."));
    Result(session, succeeded, reset, terminated);
}

// Clears only the upgrade slots that were filled. The inventory needs no update, since registering
// took nothing out of it.
void ItemUpgrade::Cancel(PlaySession& session) {
    auto it = windows_.find(session.connection);
    if (it == windows_.end())
        return;
    if (it->second.item)
        SendSlot(world_, session, ItemSlotTypeEnum::ItemUpgrade, 0, ItemSlot, EmptyItem());
    if (it->second.refine)
        SendSlot(world_, session, ItemSlotTypeEnum::ItemUpgrade, 0, RefineSlot, EmptyItem());
    windows_.erase(it);
}

// Reset and destruction both travel as a failed result, told apart by the two flags.
void ItemUpgrade::Result(PlaySession& session, bool succeeded, bool reset, bool terminated) {
    Res::PlayerGrindingResponse answer;
    answer.GrindingResultEnum = succeeded ? ItemGrindingResultEnum::EMGRINDING_SUCCEED
                                          : ItemGrindingResultEnum::EMGRINDING_FAIL;
    answer.IsReset = reset;
    answer.IsTerminate = terminated;
    world_.Send(session, answer);
}

// The draw starts at 0 and the comparison is strict, so rate 0 never succeeds.
bool ItemUpgrade::Draw(float rate) {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < rate;
}

// Only writes a note; the client gets no answer from here, which is why Grind sends its own Result
// after refusing.
void ItemUpgrade::Refuse(const PlaySession& session, const char* why) const {
    world_.Note(session.record.name + " asked for " + why + "; refused.");
}

}  // namespace app
