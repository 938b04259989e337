/*
 * Implements item slots and their containers, and turns the player's item moves into server
 * requests. UpdateSlot changes a slot's content between two events, and the shop fill, the potion
 * bar and the local exchange all go through it, while Clear and Assign write the fields directly
 * and raise nothing. Swap, combine, drop and split test the move locally, send a request and leave
 * the slots as they were. The tests share two rules: CanExchange applies the slots' placement
 * filters, and CheckItemRequirement applies class, level and stats to equipment slots.
 */
#include "items/containers/inventory_object.h"

#include <algorithm>
#include <utility>

#include "items/containers/i_local_player_items.h"
#include "items/containers/inventory_data.h"
#include "items/containers/request_sink.h"
#include "items/locker/i_locker_storage_manager.h"
#include "items/npc/npc_interact_control.h"
#include "models/definitions/item_scpt_table.h"
#include "protocol/messages/requests/item_requests.h"
#include "ui/hud/i_hud_item_panels.h"
#include "world/registry/player_handler.h"

namespace items {

using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::GameEntitiesDTM::ItemScptTable;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;

namespace {

// The cast keeps the number, so both enums must give a container the same value; renumbering one
// alone would make requests name the wrong container.
ItemSlotTypeEnum WireType(InterfaceType type) {
    return static_cast<ItemSlotTypeEnum>(static_cast<std::uint8_t>(type));
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsOneOf(InterfaceType type, InterfaceType a, InterfaceType b) {
    return type == a || type == b;
}

bool SameItem(const InventorySlot& s1, const InventorySlot& s2) {
    return s1.item.mainId == s2.item.mainId && s1.item.subId == s2.item.subId;
}

// The locker tab a locker request names: the window's tab, 0 without a window.
std::uint8_t LockerTab() {
    const ILockerStorageManager* locker = ILockerStorageManager::Instance.get();
    return locker ? locker->tabIndex() : 0;
}

// Out-of-range values are held at the limits instead of wrapping: -1 becomes 0, and 70000 becomes
// 65535 where a bare cast would give 4464.
std::uint16_t Index16(std::int32_t index) {
    return static_cast<std::uint16_t>(std::clamp<std::int32_t>(index, 0, 0xFFFF));
}

// Both slots of the one container type, holding the same item.
bool RequestCombine(InventorySlot& s1, InventorySlot& s2, InterfaceType type,
                    std::uint8_t channel) {
    // Both slots must be filled here, unlike in a swap, whose target may be empty. The address
    // test is needed because a slot holds the same item as itself and would otherwise pass as its
    // own partner.
    if (ui::IHudItemPanels::TradeWindowOpen() || &s1 == &s2 || s1.BothHalvesEmpty() ||
        s2.BothHalvesEmpty() || !SameItem(s1, s2) || !CanExchange(s1, s2))
        return false;
    if (s1.containerType != type || s2.containerType != type)
        return false;
    PlayerRequireItemCombineRequest request;
    request.Index1 = Index16(s1.index);
    request.Index2 = Index16(s2.index);
    request.ItemSlotTypeEnum = WireType(type);
    request.Channel = channel;
    SendRequest(request);
    // True means that the request was handed to SendRequest, not that the stacks were merged; both
    // slots still hold their old amounts.
    return true;
}

}  // namespace

// ---- slot ----

void InventorySlot::UpdateSlot(Item content, std::int32_t count, std::uint8_t reference) {
    // Subscribers to the before event still see the old item, amount and reference; those of the
    // after event see the new ones.
    onBeforeUpdated.Invoke(*this);
    item = std::move(content);
    amount = count;
    referenceIndex = reference;
    onAfterUpdated.Invoke(*this);
}

// The type of the third argument alone picks the overload. NoReference is a uint8_t and selects
// the reference version, but a plain literal 255 is an int and would land here, setting index to
// 255.
void InventorySlot::UpdateSlot(Item content, std::int32_t count, std::int32_t position) {
    onBeforeUpdated.Invoke(*this);
    item = std::move(content);
    amount = count;
    index = position;
    onAfterUpdated.Invoke(*this);
}

// Raises the after event alone, so a subscriber to the before event does not hear of a count
// change. A count of 0 leaves the item in the slot; RemoveItem is what empties it.
void InventorySlot::UpdateTurnNum(std::int32_t count) {
    amount = count;
    onAfterUpdated.Invoke(*this);
}

// Goes through UpdateSlot, so both events fire. The slot keeps its index, container type, filters
// and links.
void InventorySlot::RemoveItem() {
    UpdateSlot(Item(), 0, NoReference);
}

// Null covers an empty slot as well as an item table that is not there, so callers cannot tell the
// two apart from the result.
const InventorySlot::ItemObject* InventorySlot::GetItemObject() const {
    if (IsEmpty())
        return nullptr;
    const ItemScptTable* table = ItemScptTable::instance.get();
    return table ? table->GetItemObject(item.mainId, item.subId) : nullptr;
}

bool InventorySlot::CanPlaceInSlot(const ItemObject* definition) const {
    // One empty list switches off all three filters, not just its own. A null definition passes
    // too, which lets the empty side of an exchange go anywhere.
    if (AllowedItems.empty() || ItemPosition.empty() || ItemAttackType.empty() || !definition)
        return true;
    // Both halves must be negative for this pass; a definition with one negative half still goes
    // through the filters.
    if (definition->data.mainId < 0 && definition->data.subId < 0)
        return true;
    return Holds(AllowedItems, definition->type) && Holds(ItemPosition, definition->wearPosition) &&
           Holds(ItemAttackType, definition->attackType);
}

// False when the slot has no item component linked, so a caller can treat that like a refused
// registration.
bool InventorySlot::SetPotionSlot(std::int32_t position, const ItemObject* definition) {
    InventoryData* data = inventoryData.get();
    return data && data->OnSetActionSlot(position, definition);
}

void InventorySlot::DropItem() {
    InventoryObject::RequestDrop(containerType, item, index);
}

void InventorySlot::UseNpcBuy(std::uint16_t count) {
    if (NpcInteractControl* control = npcInteractControl.get())
        control->OnBuyItemFromNpc(*this, count);
}

void InventorySlot::UseNpcSell() {
    if (NpcInteractControl* control = npcInteractControl.get())
        control->OnSellItemFromNpc(*this);
}

void InventorySlot::UseScroll() {
    if (NpcInteractControl* control = npcInteractControl.get())
        control->OnUseScroll(*this);
}

// The items are tested crosswise, each against the other slot's filters. Moving a helmet from the
// bag to an empty equipment slot therefore depends on the equipment slot's filters alone, since
// the empty side gives a null definition.
bool CanExchange(const InventorySlot& s1, const InventorySlot& s2) {
    return s2.CanPlaceInSlot(s1.GetItemObject()) && s1.CanPlaceInSlot(s2.GetItemObject());
}

bool InventoryObjectExtension::FindInsertableSlot(const InventoryObject& container,
                                                  const ZOR::Mobile::GameEntitiesDTM::Item& id,
                                                  std::int32_t amount, std::uint16_t maxPile) {
    return InsertableSlot(container, id, amount, maxPile).has_value();
}

std::optional<std::size_t> InventoryObjectExtension::InsertableSlot(
    const InventoryObject& container, const ZOR::Mobile::GameEntitiesDTM::Item& id,
    std::int32_t amount, std::uint16_t maxPile) {
    const auto wanted = static_cast<std::uint16_t>(amount);
    const auto& slots = container.GetSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const InventorySlot& slot = slots[i];
        // An empty slot wins even if a matching stack with room follows later, and the amount is
        // not compared with maxPile for it.
        if (!slot.item.IsValidItem())
            return i;
        // The whole amount must fit in one stack; it is not spread over several. With maxPile 100
        // and 90 in the slot, 10 fits because 100 - 90 >= 10, while 11 moves the search on.
        if (slot.item.mainId == id.mainId && slot.item.subId == id.subId && slot.amount < maxPile &&
            maxPile - slot.amount >= wanted)
            return i;
    }
    return std::nullopt;
}

InventorySlot::Item OwnedCopy(const InventorySlot::Item& item) {
    if (!item.IsValidItem())
        return InventorySlot::Item();
    // The new ItemInfo is built from the source's values, so a later change to the copy's count
    // does not show in the source slot.
    if (item.ItemInfo)
        return InventorySlot::Item(
            std::make_shared<ZOR::Mobile::GameModels::Item::ItemInfo>(*item.ItemInfo));
    // Content that carries ids but no instance keeps that form: the ids are copied and ItemInfo
    // stays null.
    InventorySlot::Item copy(nullptr);
    copy.mainId = item.mainId;
    copy.subId = item.subId;
    return copy;
}

// ---- container ----

InventorySlot* InventoryObject::SlotAt(std::size_t position) {
    // The pointer leads into the slot vector, so it must not be kept across Assign, which replaces
    // that vector.
    return position < Container.Slots.size() ? &Container.Slots[position] : nullptr;
}

// Index and container type are stamped anew from the position and the container. Filters,
// references, subscribers and views stay, and as no event is raised, a view has to be refreshed by
// other means.
void InventoryObject::Clear() {
    for (std::size_t i = 0; i < Container.Slots.size(); ++i) {
        InventorySlot& slot = Container.Slots[i];
        slot.item = Item();
        slot.amount = 0;
        slot.index = static_cast<std::int32_t>(i);
        slot.containerType = type;
    }
}

void InventoryObject::Assign(const InventoryObject& source) {
    type = source.type;
    // The new slots start from defaults, so the filters, shop links and potion bar link of the old
    // slots are lost and must be set again afterwards. Building them aside also keeps the source
    // readable when a container is assigned to itself.
    std::vector<InventorySlot> slots(source.Container.Slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const InventorySlot& from = source.Container.Slots[i];
        InventorySlot& to = slots[i];
        if (from.item.IsValidItem())
            to.item = OwnedCopy(from.item);
        to.amount = from.amount;
        to.index = from.index;
        to.referenceIndex = from.referenceIndex;
        to.containerType = type;
    }
    Container.Slots = std::move(slots);
}

void InventoryObject::UpdateEquippedTurnNum(std::int32_t position, std::uint16_t count) {
    if (position < 0)
        return;
    if (InventorySlot* slot = SlotAt(static_cast<std::size_t>(position)))
        slot->UpdateTurnNum(count);
}

void InventoryObject::LoadByte(const ZOR::Mobile::GameModels::CrowSaleObject* shop) {
    if (!shop)
        return;
    const auto& list = shop->npcInventory;
    const ItemScptTable* table = ItemScptTable::instance.get();
    // The smaller of the two sizes limits the fill. With 24 slots and a tab of 10 known items,
    // slots 0 to 9 are filled and 10 to 23 emptied, so nothing of the previous tab stays on show.
    const std::size_t count = std::min(ShopSlots, Container.Slots.size());
    for (std::size_t k = 0; k < count; ++k) {
        const ItemObject* definition = nullptr;
        if (k < list.size() && table)
            definition = table->GetItemObject(list[k].itemId.MainId, list[k].itemId.SubId);
        InventorySlot& slot = Container.Slots[k];
        if (definition) {
            // Arrows and talismans are offered in bundles of the definition's volume; other types
            // show an amount of 1.
            const bool counted = definition->type == ItemTypeEnum::Arrow ||
                                 definition->type == ItemTypeEnum::Talisman;
            slot.UpdateSlot(definition->CreateItem(), counted ? definition->volume : 1,
                            static_cast<std::int32_t>(k));
        } else {
            // This overload leaves the slot's index alone. The emptied slot carries amount 1, so
            // emptiness must be read from the item, not from the amount.
            slot.UpdateSlot(Item(), 1, InventorySlot::NoReference);
        }
    }
}

void InventoryObject::SwapItems(InventorySlot& s1, InventorySlot& s2) {
    if (ui::IHudItemPanels::TradeWindowOpen() || &s1 == &s2 || s1.BothHalvesEmpty() ||
        !CanExchange(s1, s2))
        return;
    // The item is tested against the slot it would enter; the test passes at once when that slot
    // is not an equipment slot.
    if (!CheckItemRequirement(s2, s1.GetItemObject()))
        return;
    // An empty target has to skip this test. CheckItemRequirement refuses a null definition for an
    // equipment slot, so taking off an item into a free bag slot would otherwise fail.
    if (!s2.IsEmpty() && !CheckItemRequirement(s1, s2.GetItemObject()))
        return;
    if (!IsOneOf(s1.containerType, InterfaceType::Inventory, InterfaceType::Equipment) ||
        !IsOneOf(s2.containerType, InterfaceType::Inventory, InterfaceType::Equipment))
        return;
    ItemSlotUpdateRequest request;
    request.Index1 = Index16(s1.index);
    request.ItemSlotTypeEnum1 = WireType(s1.containerType);
    request.Index2 = Index16(s2.index);
    request.ItemSlotTypeEnum2 = WireType(s2.containerType);
    SendRequest(request);
}

bool InventoryObject::CombineItem(InventorySlot& s1, InventorySlot& s2) {
    return RequestCombine(s1, s2, InterfaceType::Inventory, 0);
}

void InventoryObject::LockerStorageSwapItems(InventorySlot& s1, InventorySlot& s2) {
    if (ui::IHudItemPanels::TradeWindowOpen() || &s1 == &s2 ||
        !ILockerStorageManager::LockerOpen() || s1.BothHalvesEmpty() || !CanExchange(s1, s2))
        return;
    // Equipment slots are shut out here, which is why this path needs no class, level or stat
    // test.
    if (!IsOneOf(s1.containerType, InterfaceType::Inventory, InterfaceType::Locker) ||
        !IsOneOf(s2.containerType, InterfaceType::Inventory, InterfaceType::Locker))
        return;
    LockerItemSlotUpdateRequest request;
    request.Index1 = Index16(s1.index);
    request.ItemSlotTypeEnum1 = WireType(s1.containerType);
    request.Index2 = Index16(s2.index);
    request.ItemSlotTypeEnum2 = WireType(s2.containerType);
    request.Channel = LockerTab();
    SendRequest(request);
}

// Both slots must belong to the locker; a bag stack and a locker stack are not combined this way.
bool InventoryObject::LockerStorageCombineItem(InventorySlot& s1, InventorySlot& s2) {
    return RequestCombine(s1, s2, InterfaceType::Locker, LockerTab());
}

void InventoryObject::DropItem(const Item& content, std::int32_t position) {
    RequestDrop(type, content, position);
}

void InventoryObject::RequestDrop(InterfaceType containerType, const Item& content,
                                  std::int32_t position) {
    if (ui::IHudItemPanels::TradeWindowOpen())
        return;
    ILocalPlayerItems* player = ILocalPlayerItems::Instance.get();
    const ZOR::Mobile::GameModels::SNativeID id(static_cast<std::uint16_t>(content.mainId),
                                                static_cast<std::uint16_t>(content.subId));
    const ItemObject* definition = player ? player->GetItemData(id) : nullptr;
    // Without a local player there is no definition to read, so the drop is refused just as for an
    // item whose drop flag is off.
    if (!definition || !definition->flags.drop)
        return;
    // Items of this type need one thing more: the current map must be loaded and have qBoxEnable
    // set.
    if (definition->type == ItemTypeEnum::QuestionItem) {
        const world::PlayerHandler* world = world::PlayerHandler::Instance.get();
        if (!world || !world->currentMap || !world->currentMap->qBoxEnable)
            return;
    }
    PlayerRequireItemSlotToFieldRequest request;
    request.Index = Index16(position);
    request.ItemId = id;
    request.ItemSlotTypeEnum = WireType(containerType);
    request.Channel = containerType == InterfaceType::Locker ? LockerTab() : 0;
    SendRequest(request);
}

// The container is named by splitType, not by this object's own type. The count is not compared
// with the slot's amount here, just held within 0 to 65535.
void InventoryObject::SplitItem(std::int32_t position, std::int32_t count,
                                InterfaceType splitType) {
    if (ui::IHudItemPanels::TradeWindowOpen() ||
        !IsOneOf(splitType, InterfaceType::Inventory, InterfaceType::Locker))
        return;
    PlayerRequireInventoryItemSplitRequest request;
    request.Index = Index16(position);
    request.SplitCount = Index16(count);
    request.ItemSlotTypeEnum = WireType(splitType);
    request.Channel = splitType == InterfaceType::Locker ? ILockerStorageManager::OpenTab() : 0;
    SendRequest(request);
}

void InventoryObject::SetActionSlots(InventorySlot& s1, InventorySlot& s2) {
    if (ui::IHudItemPanels::TradeWindowOpen() || s1.containerType != InterfaceType::Inventory ||
        s2.containerType != InterfaceType::InventoryHotkey)
        return;
    const ItemObject* definition = s1.GetItemObject();
    if (!definition || definition->type != ItemTypeEnum::Potion)
        return;
    // Registration comes first, so the bar does not show a potion that was refused. s2.index
    // serves as the quick slot number, and the bag slot keeps its potion.
    if (s2.SetPotionSlot(s2.index, definition))
        s2.UpdateSlot(s1.item, s1.amount, InventorySlot::NoReference);
}

void InventoryObject::GetItems(InventorySlot& s1, InventorySlot& s2) {
    if (&s1 == &s2 || !CanExchange(s1, s2))
        return;
    // The old content must be saved before s2 is overwritten. While s2's events run, s1 still
    // holds its item, so a subscriber adding up both slots at that moment counts it twice.
    Item former = s2.item;
    const std::int32_t formerAmount = s2.amount;
    s2.UpdateSlot(s1.item, s1.amount, InventorySlot::NoReference);
    s1.UpdateSlot(std::move(former), formerAmount, InventorySlot::NoReference);
}

// Slots outside the equipment pass even with a null definition; an equipment slot needs both a
// local player and a definition.
bool InventoryObject::CheckItemRequirement(const InventorySlot& slot,
                                           const ItemObject* definition) {
    if (slot.containerType != InterfaceType::Equipment)
        return true;
    ILocalPlayerItems* player = ILocalPlayerItems::Instance.get();
    if (!player || !definition)
        return false;
    return MeetsItemRequirement(player->GetCharLogic(), *definition);
}

bool InventoryObject::MeetsItemRequirement(const ZOR::Mobile::GameModels::CharLogic& logic,
                                           const ItemObject& definition) {
    const std::uint16_t level = logic.GETLEVEL();
    if (!definition.CanEquip(logic.GETCLASS()) || level < definition.requiredLevel.Min)
        return false;
    // A maximum of 0 means no upper limit. With Min 10 and Max 50, levels 10 and 50 pass and 51
    // fails; with Max 0, level 51 passes on to the stat test.
    if (definition.requiredLevel.Max != 0 && level > definition.requiredLevel.Max)
        return false;
    return logic.SumStats.CHECK_REQ(definition.requiredStats, 0);
}

}  // namespace items
