/*
 * Runs trades between two players in the same map. An invitation waits in invitations_ until the
 * invited player answers; acceptance puts an Open entry with two sides into trades_. Offers only
 * describe gold and items, which stay with their owners until both sides have locked and agreed.
 * Exchange then checks everything again, works out both new inventories and writes them. Step
 * supplies the clock and ends trades whose players have left, and every early end goes through
 * Cancel.
 */
#include "app/playserver/trade.h"

#include "app/playserver/inventory.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "app/playserver/game_world.h"
#include "items/containers/inventory_object.h"
#include "models/items/item_slot.h"
#include "protocol/messages/requests/trade_requests.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/trade_responses.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using CharData = AccountStore::CharData;
using ItemInfo = Trade::ItemInfo;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::GameModels::Item::ItemSlot;

// Gives the message as an M, or null when its type number differs, so Handle can test and use it
// in one condition. The pointer refers to the message itself and lasts no longer than it.
template <class M>
const M* As(const WorldFeature::IMessageData& message) {
    return message.Type() == M::MessageType ? static_cast<const M*>(&message) : nullptr;
}

// The item in an inventory slot of the record; none for an empty or missing slot.
const ItemInfo* ItemAt(const CharData& character, std::size_t index) {
    if (index >= character.InventoryItemsData.size())
        return nullptr;
    const auto& entry = character.InventoryItemsData[index];
    // A record without a valid id counts as an empty slot, just like a null entry.
    return entry && entry->Id.IsValidNativeID() ? entry.get() : nullptr;
}

// Tells whether a slot still holds what was offered. The count matters too: a stack offered at 20
// and since reduced to 15 no longer matches.
bool SameItem(const ItemInfo& a, const ItemInfo& b) {
    return a.Id.IsEqual(b.Id) && a.TurnNum == b.TurnNum;
}

// What one side's inventory becomes: the slots that change, each with its new content (none:
// emptied), and whether a slot's stack only grew.
struct Receipt {
    // By inventory slot; a null pointer means the slot ends up empty.
    std::map<std::uint8_t, std::shared_ptr<ItemInfo>> slots;
    // Has an entry for each slot that ends up filled. A slot that was only emptied has none, so
    // look here only after finding an item in slots.
    std::map<std::uint8_t, bool> stacked;
};

// The side's inventory once its own offer has left it and the partner's offer has come in,
// placed by the same rule the client's trade window tests the space with; none when the
// partner's offer does not fit.
std::optional<Receipt> Receive(const CharData& receiver, const Trade::Side& own,
                               const Trade::Side& incoming, const WorldData& data) {
    // The placing is tried out on a working inventory filled with copies, so a failed attempt
    // leaves the character's records untouched.
    items::InventoryObject inventory;
    inventory.Container.Slots.assign(Trade::InventorySlots, items::InventorySlot());
    for (std::size_t k = 0; k < Trade::InventorySlots; ++k) {
        if (const ItemInfo* item = ItemAt(receiver, k)) {
            inventory.Container.Slots[k].item =
                items::InventorySlot::Item(std::make_shared<ItemInfo>(*item));
            inventory.Container.Slots[k].amount = item->TurnNum;
        }
    }
    Receipt receipt;
    for (const auto& offered : own.items) {
        if (!offered)
            continue;
        // The own offer leaves before anything comes in. With a full inventory, a one-for-one swap
        // therefore still fits.
        inventory.Container.Slots[offered->inventoryIndex] = items::InventorySlot();
        receipt.slots[offered->inventoryIndex] = nullptr;
    }
    for (const auto& offered : incoming.items) {
        if (!offered)
            continue;
        const auto* definition = data.FindItem(offered->item.Id);
        // Without a definition there is no pile limit to place the item by, so the offer counts as
        // not fitting.
        if (!definition)
            return std::nullopt;
        items::InventorySlot::Item item(std::make_shared<ItemInfo>(offered->item));
        // The inventory already includes the items placed in earlier rounds, so two offered items
        // cannot both claim the same free space.
        const auto place = items::InventoryObjectExtension::InsertableSlot(
            inventory, item, offered->item.TurnNum, definition->maxPile);
        if (!place)
            return std::nullopt;
        items::InventorySlot& slot = inventory.Container.Slots[*place];
        const auto index = static_cast<std::uint8_t>(*place);
        if (slot.item.IsValidItem()) {
            slot.amount += offered->item.TurnNum;
            slot.item.ItemInfo->TurnNum = static_cast<std::uint16_t>(slot.amount);
            // True only if this receipt had not touched the slot before: a pile of 5 that receives
            // 3 becomes 8 and needs just a new count. A slot filled earlier in this loop keeps its
            // false, because the client does not know that item yet and needs all of it.
            receipt.stacked.try_emplace(index, !receipt.slots.contains(index));
        } else {
            slot.item = std::move(item);
            slot.amount = offered->item.TurnNum;
            receipt.stacked[index] = false;
        }
        // The receipt shares the record with the working inventory, so it shows the final count if
        // a later item joins the same pile.
        receipt.slots[index] = slot.item.ItemInfo;
    }
    return receipt;
}

// The slot and gold messages the client applies a receipt with: emptied slots first, so a slot
// freed by the own offer can take an item of the partner's.
void SendReceipt(GameWorld& world, const PlaySession& to, const Receipt& receipt,
                 std::int64_t money) {
    // Two passes over the same map, as its index order alone could put an insert ahead of a
    // release.
    for (const auto& [index, item] : receipt.slots) {
        if (item)
            continue;
        Res::PlayerItemSlotReleaseResponse release;
        release.Index = index;
        release.ItemSlotTypeEnum = ItemSlotTypeEnum::Inventory;
        world.Send(to, release);
    }
    for (const auto& [index, item] : receipt.slots) {
        if (!item)
            continue;
        // The lookup cannot miss: Receive writes stacked for a slot before it stores an item
        // there.
        if (receipt.stacked.at(index)) {
            Res::PlayerInventorySlotUpdateResponse grown;
            grown.Index = index;
            // This is the new total of the pile, not the amount added.
            grown.TurnNum = item->TurnNum;
            world.Send(to, grown);
            continue;
        }
        Res::PlayerInventoryInsertResponse insert;
        ItemSlot slot(*item);
        slot.Index = index;
        slot.ReferenceIndex = items::InventorySlot::NoReference;
        insert.ItemSlot = std::move(slot);
        world.Send(to, insert);
    }
    SendMoney(world, to, money);
}

}  // namespace

// Passes each trade request to its method and returns false for messages of other kinds. A request
// that is refused or comes outside a trade still counts as handled.
bool Trade::Handle(PlaySession& session, const IMessageData& message) {
    if (auto* invite = As<Req::PlayerTradeRequest>(message)) {
        Invite(session, invite->TargetId);
    } else if (auto* answer = As<Req::PlayerTradeTargetAnswerRequest>(message)) {
        // Anything but EMTRADE_OK is taken as a refusal.
        Answer(session, answer->MasterId, answer->AnswerEnum == TradeAnswerEnum::EMTRADE_OK);
    } else if (auto* money = As<Req::PlayerTradeMoneyRequest>(message)) {
        OfferMoney(session, money->Money);
    } else if (auto* item = As<Req::PlayerTradeItemRegisterRequest>(message)) {
        OfferItem(session, item->Index, item->InventoryIndex);
    } else if (auto* removed = As<Req::PlayerTradeItemRemoveRequest>(message)) {
        RemoveItem(session, removed->Index);
    } else if (As<Req::PlayerTradeLockRequest>(message)) {
        Lock(session);
    } else if (As<Req::PlayerTradeAgreeRequest>(message)) {
        Agree(session);
    } else if (As<Req::PlayerTradeCancelRequest>(message)) {
        // Cancelling also withdraws invitations, both those sent by this player and the one
        // waiting for an answer.
        std::erase_if(invitations_, [&](const auto& entry) {
            return entry.first == session.connection || entry.second == session.connection;
        });
        if (auto found = TradeOf(session.connection)) {
            Cancel(found->first, session.connection, CancelReason::EMTRADE_CANCEL_NORMAL,
                   CancelReason::EMTRADE_CANCEL_OTHER);
        } else {
            // The window closes on this answer, open trade or not.
            Res::PlayerTradeCancelTargetResponse cancelled;
            cancelled.CancelEnum = CancelReason::EMTRADE_CANCEL_NORMAL;
            world_.Send(session, cancelled);
        }
    } else {
        return false;
    }
    return true;
}

void Trade::Step(double seconds) {
    // Kept as the current time, not added up; the agree delay compares changedAt with it.
    now_ = seconds;
    // A side that left the map (or the world) ends the trade.
    for (std::size_t t = trades_.size(); t-- > 0;) {
        // The list is walked backwards because Cancel erases the entry: with three trades, ending
        // number 1 moves number 2 into its place, and that one has been checked already.
        const Open& open = trades_[t];
        // Only the connection is remembered inside the loop. Cancel has to wait until the loop is
        // over, since it erases the trade whose sides are being read.
        std::optional<std::size_t> gone;
        for (const Side& side : open.sides) {
            const PlaySession* player = SessionOf(side.connection);
            if (!player || !player->record.inView || player->record.map != open.map)
                gone = side.connection;
        }
        if (gone) {
            world_.Note("A trade ended: a side left the map.");
            Cancel(t, *gone, CancelReason::EMTRADE_CANCEL_NORMAL,
                   CancelReason::EMTRADE_CANCEL_OTHER);
        }
    }
}

void Trade::Ended(PlaySession& session) {
    std::erase_if(invitations_, [&](const auto& entry) {
        return entry.first == session.connection || entry.second == session.connection;
    });
    // No reason is passed for the ending connection, so only the partner gets a message.
    if (auto found = TradeOf(session.connection))
        Cancel(found->first, session.connection, std::nullopt, CancelReason::EMTRADE_CANCEL_OTHER);
}

void Trade::Invite(PlaySession& session, std::uint16_t targetId) {
    PlaySession* target = world_.FindSession(targetId);
    // The target must be another player, and both must be in view in the same map. The null test
    // comes first because the others read the target.
    if (!target || target == &session || !target->record.inView || !session.record.inView ||
        target->record.map != session.record.map) {
        world_.Note(session.record.name + " invited player " + std::to_string(targetId) +
                    " who is not in the same map; refused.");
        return;
    }
    // The inviter gets a refusal straight away, and the busy player is not disturbed.
    if (Busy(session.connection) || Busy(target->connection)) {
        world_.Note(session.record.name + " invited " + target->record.name +
                    " while one of them trades; declined.");
        Res::PlayerTradeFeedBackResponse declined;
        declined.TargetId = target->record.clientId;
        declined.AnswerEnum = TradeAnswerEnum::EMTRADE_CANCEL;
        world_.Send(session, declined);
        return;
    }
    // Keyed by the invited player, so each has at most one open invitation. A later one replaces
    // it, and an answer to the earlier inviter is then ignored.
    invitations_[target->connection] = session.connection;
    Res::PlayerTradeTargetResponse invitation;
    invitation.MasterId = session.record.clientId;
    world_.Send(*target, invitation);
}

void Trade::Answer(PlaySession& session, std::uint16_t masterId, bool accepted) {
    PlaySession* inviter = world_.FindSession(masterId);
    auto invitation = invitations_.find(session.connection);
    // The answer must name the very inviter whose invitation is stored; otherwise a client could
    // open a trade with someone who never asked.
    if (!inviter || invitation == invitations_.end() || invitation->second != inviter->connection) {
        world_.Note(session.record.name + " answered an invitation of player " +
                    std::to_string(masterId) + " that is not open; ignored.");
        return;
    }
    // Removed whether accepted or not, so an invitation can be answered once.
    invitations_.erase(invitation);
    // Tested again because time has passed since the invitation: either player may have begun
    // another trade or changed maps.
    const bool opens = accepted && !Busy(session.connection) && !Busy(inviter->connection) &&
                       session.record.inView && inviter->record.inView &&
                       session.record.map == inviter->record.map;
    Res::PlayerTradeFeedBackResponse toInviter;
    toInviter.TargetId = session.record.clientId;
    toInviter.AnswerEnum = opens ? TradeAnswerEnum::EMTRADE_OK : TradeAnswerEnum::EMTRADE_CANCEL;
    world_.Send(*inviter, toInviter);
    if (!opens)
        return;
    Open open;
    // Side 0 is the inviter and side 1 the invited player; elsewhere the partner of side s is
    // found as 1 - s.
    open.sides[0].connection = inviter->connection;
    open.sides[1].connection = session.connection;
    open.map = session.record.map;
    // The agree delay starts with the opening, even if nothing is ever offered.
    open.changedAt = now_;
    trades_.push_back(open);
    // The invited side's window opens on the same answer, naming the inviter.
    Res::PlayerTradeFeedBackResponse toInvited;
    toInvited.TargetId = inviter->record.clientId;
    toInvited.AnswerEnum = TradeAnswerEnum::EMTRADE_OK;
    world_.Send(session, toInvited);
    world_.Note(inviter->record.name + " and " + session.record.name + " trade.");
}

// Sets the side's gold to the given amount, replacing an earlier offer instead of adding to it.
// The gold is not taken from the character yet, which is why Exchange tests it again.
void Trade::OfferMoney(PlaySession& session, std::int64_t money) {
    Side* side = ChangeableSide(session, "offered gold");
    if (!side)
        return;
    const auto character = world_.accounts().Character(session.record.characterId);
    if (!character || money < 0 || money > character->Money) {
        world_.Note(session.record.name + " offered more gold than held; refused.");
        return;
    }
    side->money = money;
    // ChangeableSide has just found this trade, so TradeOf has a value here and in the send below.
    Changed(*TradeOf(session.connection));
    Res::PlayerTradeMoneyTargetResponse offer;
    offer.ClientId = session.record.clientId;
    offer.Money = money;
    // The offering player gets the message as well; ClientId tells both windows whose side
    // changed.
    SendToBoth(trades_[TradeOf(session.connection)->first], offer);
}

void Trade::OfferItem(PlaySession& session, std::uint16_t index, std::uint16_t inventoryIndex) {
    Side* side = ChangeableSide(session, "offered an item");
    if (!side)
        return;
    const auto character = world_.accounts().Character(session.record.characterId);
    // The limit keeps the index inside the fixed-size inventory that Receive builds and indexes
    // without a test of its own.
    const ItemInfo* item =
        character && inventoryIndex < InventorySlots ? ItemAt(*character, inventoryIndex) : nullptr;
    const auto* definition = item ? world_.data().FindItem(item->Id) : nullptr;
    bool onOffer = false;
    // One inventory slot may stand in only one trade slot; offered twice, its item would reach the
    // partner twice.
    for (const auto& offered : side->items)
        onOffer = onOffer || (offered && offered->inventoryIndex == inventoryIndex);
    // The range test must stay first, because the next one uses index on the side's items.
    if (index >= TradeSlots || side->items[index] || !item || onOffer) {
        world_.Note(session.record.name + " offered inventory slot " +
                    std::to_string(inventoryIndex) + " into trade slot " + std::to_string(index) +
                    ", which cannot take it; refused.");
        return;
    }
    if (!definition || !definition->flags.trade) {
        world_.Note(session.record.name + " offered an item that may not be traded; refused.");
        return;
    }
    // Keeps a copy of the item as it is now, which Exchange compares with the slot's content at
    // that time.
    side->items[index] = Offered{static_cast<std::uint8_t>(inventoryIndex), *item};
    Changed(*TradeOf(session.connection));
    Res::PlayerTradeItemRegistrationTargetResponse offer;
    offer.ClientId = session.record.clientId;
    ItemSlot slot(*item);
    slot.Index = static_cast<std::uint8_t>(index);
    slot.ReferenceIndex = static_cast<std::uint8_t>(inventoryIndex);
    offer.ItemSlot = std::move(slot);
    SendToBoth(trades_[TradeOf(session.connection)->first], offer);
}

void Trade::RemoveItem(PlaySession& session, std::uint16_t index) {
    Side* side = ChangeableSide(session, "took back an item");
    if (!side)
        return;
    if (index >= TradeSlots || !side->items[index]) {
        world_.Note(session.record.name + " took back trade slot " + std::to_string(index) +
                    ", which holds nothing; refused.");
        return;
    }
    side->items[index].reset();
    Changed(*TradeOf(session.connection));
    Res::PlayerTradeItemRegistrationTargetResponse emptied;
    emptied.ClientId = session.record.clientId;
    // A slot left without an item tells both windows that this trade slot is empty again.
    ItemSlot slot;
    slot.Index = static_cast<std::uint8_t>(index);
    slot.ReferenceIndex = items::InventorySlot::NoReference;
    emptied.ItemSlot = std::move(slot);
    SendToBoth(trades_[TradeOf(session.connection)->first], emptied);
}

// Fixes this side's offer: ChangeableSide refuses further changes once locked is set. The partner
// may still change theirs until they lock as well. Locking does not restart the agree delay.
void Trade::Lock(PlaySession& session) {
    const auto found = TradeOf(session.connection);
    if (!found) {
        world_.Note(session.record.name + " locked outside a trade; ignored.");
        return;
    }
    Side& side = trades_[found->first].sides[found->second];
    if (side.locked)
        return;
    side.locked = true;
    Res::PlayerTradeLockTargetResponse locked;
    locked.ClientId = session.record.clientId;
    locked.LockEnum = TradeLockFeedBackEnum::EMTRADE_LOCK_OK;
    SendToBoth(trades_[found->first], locked);
}

// Takes a side's final consent and runs the exchange on the second one. An agreement that comes
// too early, or before both locks, is answered to the sender alone and leaves the trade open.
void Trade::Agree(PlaySession& session) {
    const auto found = TradeOf(session.connection);
    if (!found) {
        world_.Note(session.record.name + " agreed outside a trade; ignored.");
        return;
    }
    Open& open = trades_[found->first];
    Side& side = open.sides[found->second];
    const Side& other = open.sides[1 - found->second];
    Res::PlayerTradeAgreeTargetResponse answer;
    answer.ClientId = session.record.clientId;
    // With a delay of 3 seconds and the last change at 10, agreeing at 12 is turned down and
    // agreeing at 13 passes.
    if (now_ - open.changedAt < world_.options().tradeAgreeBlockSeconds) {
        answer.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_TIME;
        world_.Send(session, answer);
        return;
    }
    if (!side.locked || !other.locked) {
        world_.Note(session.record.name + " agreed before both sides locked; refused.");
        answer.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_CANCEL;
        world_.Send(session, answer);
        return;
    }
    // A repeated agreement sends nothing and cannot start the exchange again.
    if (side.agreed)
        return;
    side.agreed = true;
    answer.AgreeEnum = TradeAgreeFeedBackEnum::EMTRADE_AGREE_OK;
    SendToBoth(open, answer);
    // Has to be the last step, since Exchange removes the trade and leaves open, side and other
    // referring to nothing valid.
    if (other.agreed)
        Exchange(found->first);
}

// Works in two stages: first every test for both sides, during which a failure cancels the trade
// with nothing moved, then the writing of both characters. Keep new tests in the first stage, or
// one side could be changed without the other.
void Trade::Exchange(std::size_t trade) {
    // A copy, because the entry in trades_ is erased while the offers are still needed.
    const Open open = trades_[trade];
    std::array<PlaySession*, 2> players{};
    std::array<std::shared_ptr<const CharData>, 2> characters;
    for (std::size_t s = 0; s < 2; ++s) {
        players[s] = SessionOf(open.sides[s].connection);
        if (players[s])
            characters[s] = world_.accounts().Character(players[s]->record.characterId);
        // Also true when the session is gone, as the character was then never looked up. That side
        // is sent no reason.
        if (!characters[s]) {
            Cancel(trade, open.sides[s].connection, std::nullopt,
                   CancelReason::EMTRADE_CANCEL_OTHER);
            return;
        }
    }
    // The offers must still be what was offered: the gold held, the items where they were.
    for (std::size_t s = 0; s < 2; ++s) {
        bool holds = open.sides[s].money <= characters[s]->Money;
        for (const auto& offered : open.sides[s].items) {
            const ItemInfo* now =
                offered ? ItemAt(*characters[s], offered->inventoryIndex) : nullptr;
            // A trade slot with no offer passes; an offered item must still lie in its slot with
            // the same id and count.
            holds = holds && (!offered || (now && SameItem(*now, offered->item)));
        }
        if (!holds) {
            world_.Note(players[s]->record.name + " no longer holds the offer; trade cancelled.");
            Cancel(trade, open.sides[s].connection, CancelReason::EMTRADE_CANCEL_NORMAL,
                   CancelReason::EMTRADE_CANCEL_NORMAL);
            return;
        }
    }
    std::array<Receipt, 2> receipts;
    std::array<std::int64_t, 2> money{};
    for (std::size_t s = 0; s < 2; ++s) {
        const Side& own = open.sides[s];
        const Side& incoming = open.sides[1 - s];
        auto receipt = Receive(*characters[s], own, incoming, world_.data());
        if (!receipt) {
            // The side without room is told that its own inventory is full, the partner that the
            // other one is.
            Cancel(trade, own.connection, CancelReason::EMTRADE_CANCEL_MYINVEN,
                   CancelReason::EMTRADE_CANCEL_TARINVEN);
            return;
        }
        receipts[s] = std::move(*receipt);
        // With 500 held, 200 offered and 50 coming in, 300 is kept and the new total is 350. The
        // earlier test ensures that kept is not negative.
        const std::int64_t kept = characters[s]->Money - own.money;
        // Written as a subtraction because adding first could overflow, which is undefined for
        // signed numbers.
        if (incoming.money > std::numeric_limits<std::int64_t>::max() - kept) {
            world_.Note(players[s]->record.name + " cannot hold that much gold; trade cancelled.");
            Cancel(trade, own.connection, CancelReason::EMTRADE_CANCEL_NORMAL,
                   CancelReason::EMTRADE_CANCEL_NORMAL);
            return;
        }
        money[s] = kept + incoming.money;
    }
    trades_.erase(trades_.begin() + static_cast<std::ptrdiff_t>(trade));
    for (std::size_t s = 0; s < 2; ++s) {
        PlaySession& player = *players[s];
        world_.accounts().UpdateCharacter(player.record.characterId, [&](CharData& c) {
            // Brings the record to full length without null entries, so each index in the receipt
            // exists.
            if (c.InventoryItemsData.size() < InventorySlots)
                c.InventoryItemsData.resize(InventorySlots);
            for (auto& entry : c.InventoryItemsData) {
                if (!entry)
                    entry = std::make_shared<ItemInfo>();
            }
            // Fresh records: snapshots taken before share the old ones.
            for (const auto& [index, item] : receipts[s].slots)
                c.InventoryItemsData[index] =
                    item ? std::make_shared<ItemInfo>(*item) : std::make_shared<ItemInfo>();
            // An absolute amount worked out from the snapshot read at the start, so nothing may
            // change the character's gold between that reading and this write.
            c.Money = money[s];
        });
        // The session gets the character as just stored; its earlier pointer would still show the
        // inventory from before the trade.
        player.character = world_.accounts().Character(player.record.characterId);
    }
    // Messages go out only after both characters are stored, so neither client hears of a
    // half-finished trade.
    for (std::size_t s = 0; s < 2; ++s) {
        SendReceipt(world_, *players[s], receipts[s], money[s]);
        Res::PlayerTradeCompleteTargetResponse done;
        done.Name = players[1 - s]->record.name;
        world_.Send(*players[s], done);
    }
    world_.Note(players[0]->record.name + " and " + players[1]->record.name + " traded.");
}

// Ends a trade without moving anything. The side on the given connection gets reason, or no
// message if there is none, and the partner gets others. Erasing shifts the later trades down, so
// callers must not use their index or references afterwards.
void Trade::Cancel(std::size_t trade, std::size_t connection, std::optional<CancelReason> reason,
                   CancelReason others) {
    const Open open = trades_[trade];
    trades_.erase(trades_.begin() + static_cast<std::ptrdiff_t>(trade));
    for (const Side& side : open.sides) {
        const bool caller = side.connection == connection;
        PlaySession* player = SessionOf(side.connection);
        if (!player || (caller && !reason))
            continue;
        Res::PlayerTradeCancelTargetResponse cancelled;
        cancelled.CancelEnum = caller ? *reason : others;
        world_.Send(*player, cancelled);
    }
}

// Restarts the agree delay and withdraws both agreements, so nobody stays bound to an offer that
// changed after they consented. Locks are left as they are.
void Trade::Changed(std::pair<std::size_t, std::size_t> found) {
    Open& open = trades_[found.first];
    open.changedAt = now_;
    for (Side& side : open.sides)
        side.agreed = false;
}

// Gives the trade's index and the side, 0 or 1. Answer lets no busy player into a second trade, so
// the first match is the only one. The index holds until trades_ next loses an entry.
std::optional<std::pair<std::size_t, std::size_t>> Trade::TradeOf(std::size_t connection) const {
    for (std::size_t t = 0; t < trades_.size(); ++t) {
        for (std::size_t s = 0; s < 2; ++s) {
            if (trades_[t].sides[s].connection == connection)
                return std::pair{t, s};
        }
    }
    return std::nullopt;
}

// Gate for every change to an offer: the player must be in a trade and not have locked. The text
// in what completes the note, as in "offered gold after locking; refused." The pointer leads into
// trades_ and must not be kept once a trade is added or removed.
Trade::Side* Trade::ChangeableSide(PlaySession& session, const char* what) {
    const auto found = TradeOf(session.connection);
    if (!found) {
        world_.Note(session.record.name + " " + what + " outside a trade; ignored.");
        return nullptr;
    }
    Side& side = trades_[found->first].sides[found->second];
    if (side.locked) {
        world_.Note(session.record.name + " " + what + " after locking; refused.");
        return nullptr;
    }
    return &side;
}

// Null for a connection that is gone and also for one not validated, so callers treat both as
// absent.
PlaySession* Trade::SessionOf(std::size_t connection) {
    auto it = world_.sessions().find(connection);
    return it != world_.sessions().end() && it->second.validated ? &it->second : nullptr;
}

bool Trade::Busy(std::size_t connection) const {
    return TradeOf(connection).has_value();
}

// A side without a usable session is skipped; ending its trade is left to Step and Ended.
void Trade::SendToBoth(const Open& open, const IMessageData& message) {
    for (const Side& side : open.sides) {
        if (PlaySession* player = SessionOf(side.connection))
            world_.Send(*player, message);
    }
}

}  // namespace app
