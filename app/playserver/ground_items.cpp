/*
 * Keeps the items and money lying on the ground, from a monster's drop until a player picks them
 * up or they grow too old. DropFrom rolls what falls and Place gives it an id and shows it to the
 * map. Handle checks a player's reach and moves the drop into the stored character, and Remove
 * takes it out of the list and out of view. The functions share the list drops_ and take no lock,
 * so they must run one at a time under the world's lock. Times are in seconds on the one clock the
 * caller passes in.
 */
#include "app/playserver/ground_items.h"

#include "app/playserver/inventory.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/playserver/game_world.h"
#include "items/containers/inventory_object.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/item_responses.h"
#include "world/drops/player_item_reaction.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;

// An empty list for DropFrom to walk when there is no item database, so its loop needs no separate
// case.
const std::vector<std::shared_ptr<ZOR::Mobile::GameEntitiesDTM::ItemObject>> NoItems;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::GameModels::SNativeID;
using TakeStatus = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::PlayerItemTakeEnum;

// The entry whose share of the rolled [0, 1) holds the roll: each entry's rate is where its
// share ends.
template <class Entry>
const Entry* Rolled(const std::vector<Entry>& entries, float roll) {
    // The first match wins, so entries must be in rising order. With ends at 0.6 and 0.9, a roll
    // of 0.5 gives the first, 0.7 the second and 0.95 nothing.
    for (const Entry& entry : entries) {
        if (roll < entry.fRateHigh)
            return &entry;
    }
    return nullptr;
}

void Take(GameWorld& world, const PlaySession& session, TakeStatus status, CrowType crow) {
    Res::PlayerItemTakeResponse answer;
    answer.PlayerItemTakeEnum = status;
    answer.CrowType = crow;
    world.Send(session, answer);
}

}  // namespace

// Three rolls lead to an item: whether the table drops at all, how many pieces, and for each piece
// its group. Money is rolled apart from that, so one monster can leave both, either or nothing.
void GroundItems::DropFrom(const PlayCrow& crow, std::mt19937& random, double now) {
    const auto* definition = crow.definition;
    if (!definition)
        return;
    std::uniform_real_distribution<float> roll(0.0f, 1.0f);
    engine::Vector3 at = crow.record.position;
    const auto& table = definition->genItem;
    if (table && roll(random) < table->genRate) {
        const auto* count = Rolled(table->genNum, roll(random));
        // `count` is null when the roll lies beyond the last share, and the loop then does not
        // run.
        for (std::uint16_t i = 0; count && i < count->num; ++i) {
            const auto* spec = Rolled(table->itemSpec, roll(random));
            if (!spec)
                continue;
            std::vector<const ZOR::Mobile::GameEntitiesDTM::ItemObject*> group;
            const auto& database = world_.data().itemDatabase;
            for (const auto& item : database ? database->ItemObjects : NoItems) {
                if (item && item->specId == spec->specId)
                    group.push_back(item.get());
            }
            if (group.empty()) {
                world_.Note("The drop group " + std::to_string(spec->specId) +
                            " holds no item; nothing dropped.");
                continue;
            }
            // Each item of the group is equally likely. The group must not be empty here, since
            // size() - 1 would wrap round to a huge number.
            std::uniform_int_distribution<std::size_t> pick(0, group.size() - 1);
            const auto& id = group[pick(random)]->data;
            Place(crow.record.map, at, ItemInfo(SNativeID(id.mainId, id.subId)), 0, now);
            // Moved on only after a piece was placed, so a failed roll leaves no gap. Two items
            // from x = 5 lie at 5 and 6, and money after them at 7.
            at.x += 1.0f;  // side by side, not one on top of the other
        }
    }
    std::uniform_int_distribution<int> percent(0, 99);
    // The roll runs from 0 to 99, so a rate of 30 passes for 0 to 29, which is 30 in 100.
    if (definition->moneyValue > 0 && percent(random) < definition->moneyRate)
        Place(crow.record.map, at, std::nullopt, definition->moneyValue, now);
}

void GroundItems::Place(std::uint16_t map, engine::Vector3 position, std::optional<ItemInfo> item,
                        std::int64_t money, double now) {
    const auto id = FreeId();
    if (!id) {
        world_.Note("The ground of map " + std::to_string(map) + " is full; a drop was lost.");
        return;
    }
    Drop drop;
    drop.id = *id;
    // A drop is either an item or money, and a missing item is what marks money.
    drop.crow = item ? CrowType::CROWITEM : CrowType::CROWMONEY;
    drop.map = map;
    drop.position = position;
    drop.item = std::move(item);
    drop.money = money;
    drop.droppedAt = now;
    drops_.push_back(std::move(drop));
    Show(drops_.back(), nullptr, now);
}

// The search starts behind the id given last, so an id just freed is not handed out again at once.
// With nextId_ at 7 and drops 7 and 8 on the ground, the result is 9 and the next search starts at
// 10. One full round without a free id gives nothing.
std::optional<std::int16_t> GroundItems::FreeId() {
    for (std::int16_t n = 0; n < MaxId; ++n) {
        const auto id = static_cast<std::int16_t>((nextId_ + n) % MaxId);
        if (std::none_of(drops_.begin(), drops_.end(),
                         [id](const Drop& drop) { return drop.id == id; })) {
            nextId_ = static_cast<std::int16_t>((id + 1) % MaxId);
            return id;
        }
    }
    return std::nullopt;
}

// With no receiver the drop goes to everyone in view on its map. The age tells a late arrival how
// long it has been there: dropped at 100 and shown at 130, it is 30.
void GroundItems::Show(const Drop& drop, const PlaySession* to, double now) {
    const float age = static_cast<float>(std::max(0.0, now - drop.droppedAt));
    const SNativeID map(drop.map, 0);
    auto send = [&](const IMessageData& message) {
        if (to)
            world_.Send(*to, message);
        else
            world_.SendToMap(drop.map, message, nullptr);
    };
    if (drop.item) {
        Res::DropItemResponse shown;
        shown.Data =
            ZOR::Mobile::GameModels::DropClientItem{drop.id, drop.item, map, drop.position, age};
        send(shown);
    } else {
        Res::DropMoneyResponse shown;
        shown.Data =
            ZOR::Mobile::GameModels::DropClientMoney{drop.id, drop.money, map, drop.position, age};
        send(shown);
    }
}

void GroundItems::Remove(std::size_t index) {
    // Copied, because erasing destroys the element and the message below still needs its id, type
    // and map.
    const Drop drop = drops_[index];
    drops_.erase(drops_.begin() + static_cast<std::ptrdiff_t>(index));
    Res::DropOutResponse out;
    ZOR::Mobile::GameModels::TargetInfoID entry;
    entry.Crow = drop.crow;
    entry.Id = static_cast<std::uint16_t>(drop.id);
    out.ADD_CROW(entry);
    world_.SendToMap(drop.map, out, nullptr);
}

// True means that the message was dealt with, refusals included, so the caller need not offer it
// elsewhere. The map is part of the match, so a player cannot pick up a drop on another map.
bool GroundItems::Handle(PlaySession& session, const IMessageData& message, float bodyRadius) {
    if (message.Type() != Req::PlayerRequireFieldToInventoryRequest::MessageType)
        return false;
    const auto& request = static_cast<const Req::PlayerRequireFieldToInventoryRequest&>(message);
    const auto found = std::find_if(drops_.begin(), drops_.end(), [&](const Drop& drop) {
        return drop.crow == request.CrowType && drop.id == static_cast<std::int16_t>(request.Id) &&
               drop.map == session.record.map;
    });
    if (request.IsPet || found == drops_.end()) {
        world_.Note(session.record.name + " reached for a drop that is not there.");
        return true;
    }
    const float squared = (found->position - session.record.position).sqrMagnitude();
    if (!world::PlayerItemReaction::WithinReach(squared,
                                                world::PlayerItemReaction::Reach(bodyRadius))) {
        Take(world_, session, TakeStatus::EMTAKE_FB_DISTANCE, request.CrowType);
        return true;
    }
    const std::size_t index = static_cast<std::size_t>(found - drops_.begin());
    // Money is removed in either case, an item only if it found room. Removal comes last, because
    // the pick-up functions read the drop through a reference into drops_.
    if (found->item ? PickUpItem(session, *found) : (PickUp(session, *found), true))
        Remove(index);
    return true;
}

void GroundItems::PickUp(PlaySession& session, const Drop& drop) {
    std::int64_t money = 0;
    world_.accounts().UpdateCharacter(session.record.characterId, [&](AccountStore::CharData& c) {
        // On overflow the sum has wrapped, so the purse is set to the largest value instead. The
        // answer still reports the full amount of the drop.
        if (__builtin_add_overflow(c.Money, drop.money, &c.Money))
            c.Money = std::numeric_limits<std::int64_t>::max();
        money = c.Money;
    });
    // Fetched again so that the session holds the character as updated and not the state before
    // the pick-up.
    session.character = world_.accounts().Character(session.record.characterId);
    Res::PlayerPickupMoneyResponse answer;
    answer.Money = money;
    answer.PickUpAmount = drop.money;
    world_.Send(session, answer);
}

// False leaves the drop on the ground for a later try: when the item has no definition, the
// session has no character, or no slot can take it.
bool GroundItems::PickUpItem(PlaySession& session, const Drop& drop) {
    const auto* definition = world_.data().FindItem(drop.item->Id);
    if (!definition || !session.character) {
        world_.Note("A drop of an unknown item was left on the ground.");
        return false;
    }
    const items::InventoryObject inventory = ContainerOf(Carried::Of(session).inventory);
    const auto slot = items::InventoryObjectExtension::InsertableSlot(
        inventory, definition->data, drop.item->TurnNum, definition->maxPile);
    if (!slot) {
        Take(world_, session, TakeStatus::EMTAKE_FB_INVEN_ERROR, drop.crow);
        return false;
    }
    ItemInfo now = *drop.item;
    world_.accounts().UpdateCharacter(session.record.characterId, [&](AccountStore::CharData& c) {
        // The stored list may be shorter than the slot number, so it grows to reach the slot.
        if (c.InventoryItemsData.size() <= *slot)
            c.InventoryItemsData.resize(*slot + 1);
        auto& entry = c.InventoryItemsData[*slot];
        // The same item already in the slot is added to: 3 there and 2 picked up make 5. `now`
        // then holds the total, and that is what the client is sent for the slot.
        if (entry && entry->Id == now.Id)
            now.TurnNum = static_cast<std::uint16_t>(entry->TurnNum + now.TurnNum);
        // A new record: the old one may still be read from a snapshot.
        entry = std::make_shared<ItemInfo>(now);
    });
    session.character = world_.accounts().Character(session.record.characterId);
    Res::PlayerPickupItemResponse picked;
    picked.ItemId = now.Id;
    picked.DisguiseId = now.DisguiseId;
    world_.Send(session, picked);
    Res::PlayerInventoryInsertResponse inserted;
    ZOR::Mobile::GameModels::Item::ItemSlot content(now);
    content.Index = static_cast<std::uint8_t>(*slot);
    inserted.ItemSlot = std::move(content);
    world_.Send(session, inserted);
    return true;
}

void GroundItems::Step(double now) {
    const auto& constants = world_.data().constants;
    // The world's own limit counts if there is one above zero; otherwise LifeSeconds applies.
    const double life =
        constants && constants->MaxItemAge > 0 ? constants->MaxItemAge : LifeSeconds;
    // Runs from the back, because Remove shifts the later drops down by one and a forward loop
    // would skip the next. Testing before the decrement lets the unsigned index stop at 0.
    for (std::size_t i = drops_.size(); i-- > 0;) {
        if (now - drops_[i].droppedAt >= life)
            Remove(i);
    }
}

// Shows the newcomer alone what already lies on the map; players who were there saw it when it
// fell.
void GroundItems::EnteredView(PlaySession& session, double now) {
    for (const Drop& drop : drops_) {
        if (drop.map == session.record.map)
            Show(drop, &session, now);
    }
}

}  // namespace app
