/*
 * Applies slot moves, splits, merges and potion use to a character's inventory and equipment, and
 * supplies the slot helpers other item features share. A request is worked out on a Carried copy
 * of the session's record: Carried::Of fills the lists, the checks run, entries are swapped or
 * replaced, Commit writes the copy back, and then the client is told. A refused request returns
 * before Commit, so the record stays as it was. Item objects are shared between the copy and older
 * records, which is why a changed count goes into a new object made by WithCount.
 */
#include "app/playserver/inventory.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "items/containers/inventory_object.h"
#include "models/constants/game_define.h"
#include "models/helpers/item_helper.h"
#include "models/items/item_rules.h"
#include "models/rules/char_logic.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/storage_responses.h"
#include "world/player/player_enemy_clicker.h"

namespace app {
namespace {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Constants::GameDefine;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::Enumerators::SimpleSlotEnum;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::GameModels::Item::ItemSlot;

// Length of the equipment list, and the bound Wearable checks before it indexes the class's slot
// rules.
constexpr std::size_t EquipmentSlots = static_cast<std::size_t>(SimpleSlotEnum::Size);

// The cast itself is unchecked, so the type tag is what proves it: a message of another type gives
// null, and Handle goes on to the next kind.
template <class M>
const M* As(const WorldFeature::IMessageData& message) {
    return message.Type() == M::MessageType ? static_cast<const M*>(&message) : nullptr;
}

// Brings a stored list to exactly `size` entries, none of them null. A shorter list is padded with
// empty items and entries past `size` are left out, so a check against list.size() is also a check
// against the slot count. Kept entries still point to the record's own objects.
PlayItems Filled(const PlayItems& from, std::size_t size) {
    PlayItems list(size);
    for (std::size_t k = 0; k < size; ++k)
        list[k] = k < from.size() && from[k] ? from[k] : EmptyItem();
    return list;
}

// The two containers this feature moves between; the locker has its own.
PlayItems* ListOf(Carried& carried, ItemSlotTypeEnum type) {
    switch (type) {
        case ItemSlotTypeEnum::Inventory:
            return &carried.inventory;
        case ItemSlotTypeEnum::Equipment:
            return &carried.equipment;
        // A null list makes Move refuse the request.
        default:
            return nullptr;
    }
}

// Copies first because the object may also belong to the session's record, and setting TurnNum on
// it directly would change that record without a Commit. The item must not be null; callers make
// sure by finding its definition or testing for emptiness first.
PlayItem WithCount(const PlayItem& item, std::uint16_t count) {
    auto copy = std::make_shared<ItemInfo>(ItemInfo::CopyOf(*item));
    copy->TurnNum = count;
    return copy;
}

}  // namespace

// ---- shared by the item features ----

Carried Carried::Of(const PlaySession& session) {
    Carried carried;
    // Without a character the lists stay empty, so EntryAt finds nothing and slot requests are
    // refused.
    if (!session.character)
        return carried;
    carried.inventory = Filled(session.character->InventoryItemsData, GameDefine::MaxInventorySlot);
    carried.equipment = Filled(session.character->EquippedItemsData, EquipmentSlots);
    carried.money = session.character->Money;
    return carried;
}

// Copies the lists into the record instead of moving them out, since callers still read this
// Carried afterwards to build their answers.
void Carried::Commit(GameWorld& world, PlaySession& session) const {
    const std::string id = session.record.characterId;
    world.accounts().UpdateCharacter(id, [this](AccountStore::CharData& c) {
        c.InventoryItemsData = inventory;
        c.EquippedItemsData = equipment;
        c.Money = money;
    });
    // Without this reload the next Carried::Of would start from the old items, and its Commit
    // would undo this change. If the store returns no character, the session keeps the record it
    // has.
    if (auto fresh = world.accounts().Character(id))
        session.character = std::move(fresh);
}

// Empty has two forms, a null pointer and an item without a valid identifier, and both have to be
// treated alike.
bool IsEmptyItem(const PlayItem& item) {
    return !item || !item->Id.IsValidNativeID();
}

// Empty slots hold this default item rather than null; IsEmptyItem recognises it by its
// identifier.
PlayItem EmptyItem() {
    return std::make_shared<ItemInfo>();
}

ItemSlot SlotRecord(std::uint8_t index, const PlayItem& item, std::uint8_t reference) {
    ItemSlot slot(IsEmptyItem(item) ? ItemInfo() : ItemInfo::CopyOf(*item));
    slot.Index = index;
    slot.ReferenceIndex = reference;
    return slot;
}

const ItemObject* DefinitionOf(const GameWorld& world, const PlayItem& item) {
    return IsEmptyItem(item) ? nullptr : world.data().FindItem(item->Id);
}

bool Piles(const ItemObject& definition) {
    return definition.ISPILE();
}

// Slot k of the container stands for list[k], so a slot index returned by the client's rules can
// be used on the list directly. Empty entries are skipped, which leaves the container's default
// slot there.
items::InventoryObject ContainerOf(const PlayItems& list) {
    items::InventoryObject container;
    container.Container.Slots.resize(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (IsEmptyItem(list[k]))
            continue;
        container.Container.Slots[k].item = items::InventorySlot::Item(list[k]);
        container.Container.Slots[k].amount = list[k]->TurnNum;
    }
    return container;
}

std::optional<std::size_t> InsertableSlot(const PlayItems& list, const ItemObject& item,
                                          std::uint16_t count) {
    const items::InventoryObject container = ContainerOf(list);
    // A non-piling item takes a slot of its own.
    const std::uint16_t maxPile = Piles(item) ? item.maxPile : 0;
    // This looks for a place and puts nothing there; the caller has to store the item in the
    // returned slot.
    return items::InventoryObjectExtension::InsertableSlot(container, item.CreateItem(), count,
                                                           maxPile);
}

// The pointer goes into the list itself, so writing through it replaces the slot's entry, and two
// equal pointers mean that a request names the same slot twice. It stays valid as long as the list
// is not resized.
PlayItem* EntryAt(PlayItems& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

const PlayCrow* NpcNear(GameWorld& world, const PlaySession& session, std::uint16_t npcId) {
    for (const auto& crow : world.crows()) {
        // The id alone does not settle it: a crow with that id that is no NPC, or stands on
        // another map, is passed over and the search goes on.
        if (crow.record.clientId != npcId || !crow.record.npc ||
            crow.record.map != session.record.map)
            continue;
        // The first match decides, even when it is too far away. Distance is taken over three
        // axes, and the limit itself still counts as near; offsets of 2, 1 and 2 give a distance
        // of 3.
        const engine::Vector3 d = crow.record.position - session.record.position;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        return distance <= world::PlayerEnemyClicker::NpcTalkRange ? &crow : nullptr;
    }
    return nullptr;
}

std::optional<std::size_t> SplitStack(const GameWorld& world, PlayItems& list, std::size_t index,
                                      std::uint16_t count) {
    PlayItem* source = EntryAt(list, index);
    const ItemObject* definition = source ? DefinitionOf(world, *source) : nullptr;
    // A count of 0 or of the whole stack is refused, so both parts end up with at least 1. Taking
    // 3 off a stack of 10 leaves 7 in the source and puts 3 in the free slot; taking 10 off 10 is
    // refused.
    if (!definition || !Piles(*definition) || count == 0 || count >= (*source)->TurnNum)
        return std::nullopt;
    // Looked up before anything is written, so a full list is refused unchanged. The source is not
    // empty here, so the free slot is a different one.
    const auto free = std::find_if(list.begin(), list.end(), IsEmptyItem);
    if (free == list.end())
        return std::nullopt;
    const std::uint16_t rest = static_cast<std::uint16_t>((*source)->TurnNum - count);
    auto part = WithCount(*source, count);
    // The new stack does not keep the source's GeneratedNum. Writing to the object is fine here
    // because no list or record holds it yet.
    part->GeneratedNum = 0;
    *free = std::move(part);
    *source = WithCount(*source, rest);
    return static_cast<std::size_t>(free - list.begin());
}

bool CombineStacks(const GameWorld& world, PlayItems& list, std::size_t from, std::size_t into) {
    PlayItem* source = EntryAt(list, from);
    PlayItem* target = EntryAt(list, into);
    // Merging a slot into itself would count its stack twice and then empty it, losing the items.
    if (!source || !target || from == into)
        return false;
    const ItemObject* definition = DefinitionOf(world, *source);
    // A target already at maxPile is refused too, because nothing could move into it.
    if (!definition || !Piles(*definition) || IsEmptyItem(*target) ||
        !((*source)->Id == (*target)->Id) || (*target)->TurnNum >= definition->maxPile)
        return false;
    // Added as int, since two 16-bit counts can exceed 65535 together. With a pile limit of 100,
    // merging 70 into 50 leaves 100 in the target and 20 in the source; merging 30 into 50 gives
    // 80 and empties the source.
    const int total = (*source)->TurnNum + (*target)->TurnNum;
    const int kept = std::min<int>(total, definition->maxPile);
    *target = WithCount(*target, static_cast<std::uint16_t>(kept));
    *source =
        total > kept ? WithCount(*source, static_cast<std::uint16_t>(total - kept)) : EmptyItem();
    return true;
}

void SendSlot(GameWorld& world, const PlaySession& session, ItemSlotTypeEnum type,
              std::uint8_t channel, std::size_t index, const PlayItem& item) {
    const auto at = static_cast<std::uint8_t>(index);
    // Emptiness is tested before the slot type, so a cleared slot is sent as a release whatever
    // container it is in. Reordering the branches would send an empty item as an insert.
    if (IsEmptyItem(item)) {
        Res::PlayerItemSlotReleaseResponse release;
        release.Index = at;
        release.ItemSlotTypeEnum = type;
        release.Channel = channel;
        world.Send(session, release);
    } else if (type == ItemSlotTypeEnum::Inventory) {
        Res::PlayerInventoryInsertResponse insert;
        insert.ItemSlot = SlotRecord(at, item);
        world.Send(session, insert);
    } else if (type == ItemSlotTypeEnum::Locker) {
        Res::PlayerRequireStorageItemResponse stored;
        stored.ItemSlot = SlotRecord(at, item);
        stored.Channel = channel;
        world.Send(session, stored);
    } else {
        Res::PlayerItemSlotFullUpdateResponse full;
        full.ItemSlot = SlotRecord(at, item);
        full.ItemSlotTypeEnum = type;
        full.Channel = channel;
        world.Send(session, full);
    }
}

// Carries no item data, so it suits a slot that still holds the same item; an emptied slot goes
// through SendSlot instead. The inventory has its own message without type or channel.
void SendCount(GameWorld& world, const PlaySession& session, ItemSlotTypeEnum type,
               std::uint8_t channel, std::size_t index, std::uint16_t turnNum) {
    const auto at = static_cast<std::uint8_t>(index);
    if (type == ItemSlotTypeEnum::Inventory) {
        Res::PlayerInventorySlotUpdateResponse count;
        count.Index = at;
        count.TurnNum = turnNum;
        world.Send(session, count);
        return;
    }
    Res::PlayerItemSlotUpdateResponse count;
    count.Index = at;
    count.TurnNum = turnNum;
    count.ItemSlotTypeEnum = type;
    count.Channel = channel;
    world.Send(session, count);
}

void SendMoney(GameWorld& world, const PlaySession& session, std::int64_t money) {
    Res::PlayerUpdateMoneyResponse gold;
    gold.Money = money;
    world.Send(session, gold);
}

// Describes the slots after the move, so callers swap first and pass the entries afterwards.
// ClientId names the mover, because Inventory::Move sends the same answer to the other players on
// the map.
Res::ItemSlotUpdateResponse MoveAnswer(const PlaySession& session, ItemSlotTypeEnum type1,
                                       std::uint16_t index1, const PlayItem& item1,
                                       ItemSlotTypeEnum type2, std::uint16_t index2,
                                       const PlayItem& item2, std::uint8_t channel) {
    Res::ItemSlotUpdateResponse answer;
    answer.ItemSlot1 = SlotRecord(static_cast<std::uint8_t>(index1), item1);
    answer.ItemSlot2 = SlotRecord(static_cast<std::uint8_t>(index2), item2);
    answer.ItemSlotTypeEnum1 = type1;
    answer.ItemSlotTypeEnum2 = type2;
    answer.ClientId = session.record.clientId;
    answer.Channel = channel;
    return answer;
}

// ---- the feature ----

bool Inventory::Handle(PlaySession& session, const IMessageData& message) {
    // True means the request was dealt with here, even if it was refused; false leaves the message
    // for another feature.
    if (auto* move = As<Req::ItemSlotUpdateRequest>(message)) {
        Move(session, *move);
        return true;
    }
    if (auto* split = As<Req::PlayerRequireInventoryItemSplitRequest>(message)) {
        // Locker splits and merges arrive under the same message types, so the slot type decides;
        // returning false leaves them to Locker.
        if (split->ItemSlotTypeEnum != ItemSlotTypeEnum::Inventory)
            return false;
        Split(session, *split);
        return true;
    }
    if (auto* combine = As<Req::PlayerRequireItemCombineRequest>(message)) {
        if (combine->ItemSlotTypeEnum != ItemSlotTypeEnum::Inventory)
            return false;
        Combine(session, *combine);
        return true;
    }
    if (auto* drug = As<Req::PlayerRequireInvenDrugRequest>(message)) {
        Drug(session, *drug);
        return true;
    }
    return false;
}

void Inventory::Move(PlaySession& session, const Req::ItemSlotUpdateRequest& request) {
    Carried carried = Carried::Of(session);
    PlayItems* list1 = ListOf(carried, request.ItemSlotTypeEnum1);
    PlayItems* list2 = ListOf(carried, request.ItemSlotTypeEnum2);
    PlayItem* a = list1 ? EntryAt(*list1, request.Index1) : nullptr;
    PlayItem* b = list2 ? EntryAt(*list2, request.Index2) : nullptr;
    // Slot 1 must hold an item, while slot 2 may be empty, in which case the swap below is a plain
    // move.
    if (!a || !b || a == b || IsEmptyItem(*a))
        return Refuse(session, "a slot move outside the inventory and the equipment");
    // A swap can put an item into the equipment from either side: the first item when slot 2 is
    // worn, or the second when slot 1 is. Swapping a worn sword with one in the inventory
    // therefore checks the inventory sword against Index1. Taking an item off into an empty slot
    // needs no check.
    const bool intoEquipment = request.ItemSlotTypeEnum2 == ItemSlotTypeEnum::Equipment;
    const bool backIntoEquipment =
        request.ItemSlotTypeEnum1 == ItemSlotTypeEnum::Equipment && !IsEmptyItem(*b);
    if ((intoEquipment && !Wearable(session, request.Index2, *a)) ||
        (backIntoEquipment && !Wearable(session, request.Index1, *b)))
        return Refuse(session, "an item its character cannot wear there");
    // Both pointers lead into the Carried copy, so Commit writes the swapped lists and the answer
    // reads the new contents through them.
    std::swap(*a, *b);
    carried.Commit(world_, session);

    const auto answer = MoveAnswer(session, request.ItemSlotTypeEnum1, request.Index1, *a,
                                   request.ItemSlotTypeEnum2, request.Index2, *b, 0);
    world_.Send(session, answer);
    // The others see the new look.
    if (intoEquipment || request.ItemSlotTypeEnum1 == ItemSlotTypeEnum::Equipment)
        world_.SendToMap(session.record.map, answer, &session);
}

void Inventory::Split(PlaySession& session,
                      const Req::PlayerRequireInventoryItemSplitRequest& request) {
    Carried carried = Carried::Of(session);
    const auto into = SplitStack(world_, carried.inventory, request.Index, request.SplitCount);
    if (!into)
        return Refuse(session, "a split");
    carried.Commit(world_, session);
    // The source keeps its item and needs just a new count; the other slot was empty, so it is
    // sent with its item. SplitStack has already accepted the index used here.
    SendCount(world_, session, ItemSlotTypeEnum::Inventory, 0, request.Index,
              carried.inventory[request.Index]->TurnNum);
    SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, *into, carried.inventory[*into]);
}

void Inventory::Combine(PlaySession& session, const Req::PlayerRequireItemCombineRequest& request) {
    Carried carried = Carried::Of(session);
    if (!CombineStacks(world_, carried.inventory, request.Index1, request.Index2))
        return Refuse(session, "a merge");
    carried.Commit(world_, session);
    // Index2 is the stack that grows and Index1 the one that gives. The giver may be used up, and
    // is then released instead of getting a count.
    SendCount(world_, session, ItemSlotTypeEnum::Inventory, 0, request.Index2,
              carried.inventory[request.Index2]->TurnNum);
    const PlayItem& rest = carried.inventory[request.Index1];
    if (IsEmptyItem(rest))
        SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, request.Index1, rest);
    else
        SendCount(world_, session, ItemSlotTypeEnum::Inventory, 0, request.Index1, rest->TurnNum);
}

void Inventory::Drug(PlaySession& session, const Req::PlayerRequireInvenDrugRequest& request) {
    Carried carried = Carried::Of(session);
    PlayItem* potion = EntryAt(carried.inventory, request.InventoryIndex);
    // The definition is null for an index outside the list, an empty slot or an unknown item, so
    // one test covers these cases.
    const ItemObject* definition = potion ? DefinitionOf(world_, *potion) : nullptr;
    if (!definition || definition->type != ItemTypeEnum::Potion)
        return Refuse(session, "a potion that is not there");
    // A stack of 5 becomes a new object with 4; using the last potion leaves 0 and turns the slot
    // into an empty item.
    const std::uint16_t left = static_cast<std::uint16_t>((*potion)->TurnNum - 1);
    *potion = left > 0 ? WithCount(*potion, left) : EmptyItem();
    carried.Commit(world_, session);
    if (left > 0)
        SendCount(world_, session, ItemSlotTypeEnum::Inventory, 0, request.InventoryIndex, left);
    else
        SendSlot(world_, session, ItemSlotTypeEnum::Inventory, 0, request.InventoryIndex, *potion);
}

bool Inventory::Wearable(const PlaySession& session, std::size_t slot, const PlayItem& item) const {
    const ItemObject* definition = DefinitionOf(world_, item);
    // The slot bound has to be tested before the class's rules are indexed with it.
    if (!definition || slot >= EquipmentSlots || !session.character)
        return false;
    try {
        const auto kinds =
            ZOR::Mobile::Helper::ItemHelper::GetEquipmentSlotRequirement(session.character->Class);
        // The class's rule for this slot is copied into a blank slot record, so that
        // CanPlaceInSlot can judge the item's type, wear position and attack type against it.
        ItemSlot equipment;
        equipment.Type = ItemSlotTypeEnum::Equipment;
        equipment.AllowedItems = kinds[slot].AllowedItems;
        equipment.ItemPositions = kinds[slot].ItemPositions;
        equipment.ItemAttackTypes = kinds[slot].ItemAttackTypes;
        if (!equipment.CanPlaceInSlot(ItemSlot(*item), definition->type, definition->wearPosition,
                                      definition->attackType))
            return false;
    } catch (const std::exception&) {
        return false;  // not a playable class
    }
    // The class and level come from the record; the stats the server does not sum yet count as
    // none, so only stat-free items pass a stat requirement.
    ZOR::Mobile::GameModels::CharLogic logic;
    logic.CharData = std::make_shared<AccountStore::CharData>(*session.character);
    return items::InventoryObject::MeetsItemRequirement(logic, *definition);
}

void Inventory::Refuse(const PlaySession& session, const char* what) const {
    world_.Note(session.record.name + " asked for " + what + "; refused.");
}

}  // namespace app
