/*
 * Keeps items and gold per account, the items divided into channels, and moves both to and from
 * the character. Show opens the locker at a nearby NPC and remembers that NPC for the connection;
 * moves, splits, merges and gold transfers are then accepted while it stays within talking range.
 * Storage is found by the account's user id, so characters of one account share it. Slot changes
 * go through the same helpers as the inventory, with entries replaced rather than edited.
 */
#include "app/playserver/locker.h"

#include <algorithm>
#include <limits>

#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/storage_requests.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/storage_responses.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;

// The slots of a channel share one empty item, which works because a slot is given a new pointer
// and the shared object is not written to.
Locker::Storage EmptyStorage() {
    Locker::Storage storage;
    for (auto& channel : storage.channels)
        channel = PlayItems(Locker::GameDefine::MaxStorageSlot, EmptyItem());
    return storage;
}

}  // namespace

bool Locker::Handle(PlaySession& session, const IMessageData& message) {
    switch (message.Type()) {
        case Req::PlayerRequireGetStorageRequest::MessageType: {
            const auto& request = static_cast<const Req::PlayerRequireGetStorageRequest&>(message);
            Show(session, request.NpcId, request.Channel);
            return true;
        }
        case Req::LockerItemSlotUpdateRequest::MessageType:
            Move(session, message);
            return true;
        case Req::PlayerRequireInventoryItemSplitRequest::MessageType:
            // The inventory uses this message type as well; false leaves such a request to that
            // feature.
            if (static_cast<const Req::PlayerRequireInventoryItemSplitRequest&>(message)
                    .ItemSlotTypeEnum != ItemSlotTypeEnum::Locker)
                return false;
            SplitOrCombine(session, message);
            return true;
        case Req::PlayerRequireItemCombineRequest::MessageType:
            if (static_cast<const Req::PlayerRequireItemCombineRequest&>(message)
                    .ItemSlotTypeEnum != ItemSlotTypeEnum::Locker)
                return false;
            SplitOrCombine(session, message);
            return true;
        case Req::PlayerRequireStorageSaveMoneyRequest::MessageType: {
            const auto& request =
                static_cast<const Req::PlayerRequireStorageSaveMoneyRequest&>(message);
            // The last argument gives the direction: true deposits, false withdraws.
            Gold(session, request.NpcId, request.Money, true);
            return true;
        }
        case Req::PlayerRequireStorageDrawMoneyRequest::MessageType: {
            const auto& request =
                static_cast<const Req::PlayerRequireStorageDrawMoneyRequest&>(message);
            Gold(session, request.NpcId, request.Money, false);
            return true;
        }
        default:
            return false;
    }
}

// Returns a copy and adds no entry for an unknown user, who simply gets empty storage. Of, in
// contrast, creates the entry and hands out the live one.
Locker::Storage Locker::Stored(const std::string& userId) const {
    auto it = lockers_.find(userId);
    return it == lockers_.end() ? EmptyStorage() : it->second;
}

Locker::Storage& Locker::Of(const PlaySession& session) {
    auto [it, added] = lockers_.try_emplace(session.account.userId);
    if (added)
        it->second = EmptyStorage();
    return it->second;
}

// Having opened the locker once is not enough: the remembered NPC is checked against the player's
// present map and position. Walking away therefore shuts the locker, and coming back makes it
// usable again.
bool Locker::Open(GameWorld& world, const PlaySession& session) const {
    auto it = openAt_.find(session.connection);
    return it != openAt_.end() && NpcNear(world, session, it->second);
}

void Locker::Refuse(const PlaySession& session, const std::string& why) const {
    world_.Note("A locker request of " + session.record.name + " refused: " + why + ".");
}

void Locker::Show(PlaySession& session, std::uint16_t npcId, std::uint8_t channel) {
    if (channel >= GameDefine::MaxStorageChannel)
        return Refuse(session, "no such channel");
    if (!NpcNear(world_, session, npcId))
        return Refuse(session, "no NPC of that id near");
    // Reached after both checks, so a refused request leaves an earlier opening as it was.
    openAt_[session.connection] = npcId;
    const Storage& storage = Of(session);
    const PlayItems& slots = storage.channels[channel];
    Res::PlayerRequireGetStorageResponse answer;
    answer.Money = storage.money;
    // The count must match the number of slot messages that follow, so both use IsEmptyItem: three
    // filled slots give a count of 3 and three messages.
    answer.LockerStorageItemCount = static_cast<std::uint16_t>(
        slots.size() - std::count_if(slots.begin(), slots.end(), IsEmptyItem));
    answer.Channel = channel;
    world_.Send(session, answer);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (!IsEmptyItem(slots[k]))
            SendSlot(world_, session, ItemSlotTypeEnum::Locker, channel, k, slots[k]);
    }
}

void Locker::Move(PlaySession& session, const IMessageData& message) {
    const auto& request = static_cast<const Req::LockerItemSlotUpdateRequest&>(message);
    if (request.Channel >= GameDefine::MaxStorageChannel || !Open(world_, session))
        return Refuse(session, "the locker is not open");
    Carried carried = Carried::Of(session);
    Storage storage = Of(session);
    // A request carries one channel, so an item cannot cross channels in a single move. Other slot
    // types, such as equipment, give null and are refused.
    auto list = [&](ItemSlotTypeEnum type) -> PlayItems* {
        if (type == ItemSlotTypeEnum::Inventory)
            return &carried.inventory;
        if (type == ItemSlotTypeEnum::Locker)
            return &storage.channels[request.Channel];
        return nullptr;
    };
    PlayItems* list1 = list(request.ItemSlotTypeEnum1);
    PlayItems* list2 = list(request.ItemSlotTypeEnum2);
    PlayItem* a = list1 ? EntryAt(*list1, request.Index1) : nullptr;
    PlayItem* b = list2 ? EntryAt(*list2, request.Index2) : nullptr;
    if (!a || !b || a == b || IsEmptyItem(*a))
        return Refuse(session, "a move outside the inventory and the locker");
    std::swap(*a, *b);
    // Both sides are written with no check in between, since stopping after one would lose or
    // duplicate the item. Moving a vector hands over its elements, so a pointer into the locker
    // copy still reaches the swapped entry when the answer is built.
    Of(session) = std::move(storage);
    carried.Commit(world_, session);

    world_.Send(session,
                MoveAnswer(session, request.ItemSlotTypeEnum1, request.Index1, *a,
                           request.ItemSlotTypeEnum2, request.Index2, *b, request.Channel));
}

void Locker::SplitOrCombine(PlaySession& session, const IMessageData& message) {
    // The type has to be settled before either cast, because both kinds of request arrive here.
    const bool split = message.Type() == Req::PlayerRequireInventoryItemSplitRequest::MessageType;
    const std::uint8_t channel =
        split ? static_cast<const Req::PlayerRequireInventoryItemSplitRequest&>(message).Channel
              : static_cast<const Req::PlayerRequireItemCombineRequest&>(message).Channel;
    if (channel >= GameDefine::MaxStorageChannel || !Open(world_, session))
        return Refuse(session, "the locker is not open");
    // These are the stored slots themselves, not a copy. That works because SplitStack and
    // CombineStacks write nothing when they refuse, and no Commit is needed as the character's own
    // items are untouched.
    PlayItems& slots = Of(session).channels[channel];
    // A slot emptied by a merge needs a release; otherwise its count is enough. Call this after
    // the split or merge has succeeded, which also proves the index is in range.
    const auto count = [&](std::size_t k) {
        if (IsEmptyItem(slots[k]))
            SendSlot(world_, session, ItemSlotTypeEnum::Locker, channel, k, slots[k]);
        else
            SendCount(world_, session, ItemSlotTypeEnum::Locker, channel, k, slots[k]->TurnNum);
    };
    if (split) {
        const auto& request =
            static_cast<const Req::PlayerRequireInventoryItemSplitRequest&>(message);
        const auto into = SplitStack(world_, slots, request.Index, request.SplitCount);
        if (!into)
            return Refuse(session, "a split");
        count(request.Index);
        SendSlot(world_, session, ItemSlotTypeEnum::Locker, channel, *into, slots[*into]);
        return;
    }
    const auto& request = static_cast<const Req::PlayerRequireItemCombineRequest&>(message);
    if (!CombineStacks(world_, slots, request.Index1, request.Index2))
        return Refuse(session, "a merge");
    count(request.Index2);
    count(request.Index1);
}

void Locker::Gold(PlaySession& session, std::uint16_t npcId, std::int64_t amount, bool deposit) {
    // The NPC named in the request and the one the locker was opened at must both be near.
    if (!NpcNear(world_, session, npcId) || !Open(world_, session))
        return Refuse(session, "the locker is not open");
    Carried carried = Carried::Of(session);
    Storage& storage = Of(session);
    // Two references stand for the direction, so one check and one transfer serve both ways. The
    // purse side is a copy until Commit, while the locker side is the live value, so refusals must
    // come before the transfer.
    std::int64_t& from = deposit ? carried.money : storage.money;
    std::int64_t& to = deposit ? storage.money : carried.money;
    // The limit is tested by subtraction because adding first could itself overflow. With 100 in
    // the purse, depositing 150 is refused, and so is 0 or a negative amount, which would turn the
    // transfer round. Depositing 30 into a locker holding 40 leaves 70 on both sides.
    if (amount <= 0 || amount > from || to > std::numeric_limits<std::int64_t>::max() - amount)
        return Refuse(session, "an amount not there");
    from -= amount;
    to += amount;
    carried.Commit(world_, session);
    SendMoney(world_, session, carried.money);
    Res::PlayerRequireStorageUpdateMoneyResponse answer;
    answer.Money = storage.money;
    world_.Send(session, answer);
}

}  // namespace app
