#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "items/containers/interface_type.h"
#include "models/assets/crow_sale_object.h"
#include "models/definitions/entity_item.h"
#include "models/definitions/item_object.h"
#include "models/enums/item_enums.h"
#include "models/rules/rule_event.h"

namespace engine {
class GameObject;
}

namespace ZOR::Mobile::GameModels {
class CharLogic;
}

namespace items {

class InventoryData;
class NpcInteractControl;
class UserInterface;

// One slot of an item container: its content, what it accepts and its update events.
struct InventorySlot {
    using Item = ZOR::Mobile::GameEntitiesDTM::Item;
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;
    using SlotEvent = ZOR::Mobile::GameModels::RuleEvent<InventorySlot&>;

    static constexpr std::uint8_t NoReference = 255;

    // Placement filters; an empty one lets everything in.
    std::vector<ZOR::Mobile::Enumerators::ItemTypeEnum> AllowedItems;
    std::vector<ZOR::Mobile::Enumerators::WearPositionEnum> ItemPosition;
    std::vector<ZOR::Mobile::Enumerators::ItemAttackType> ItemAttackType;
    // The own player's item component, on the potion bar's slots.
    engine::Ref<InventoryData> inventoryData;
    SlotEvent onAfterUpdated;
    SlotEvent onBeforeUpdated;
    std::int32_t index = 0;
    std::uint8_t referenceIndex = NoReference;
    Item item;
    std::int32_t amount = 0;
    // The number of the container that holds the slot.
    InterfaceType containerType = InterfaceType::Inventory;
    // The panel showing the slot, its view there and, on the potion bar, its second view.
    engine::Ref<UserInterface> parent;
    engine::Ref<engine::GameObject> slotDisplay;
    engine::Ref<engine::GameObject> outerSlotDisplay;
    // The shop's buy, sell and scroll actions, on the shop's and the inventory's slots.
    engine::Ref<NpcInteractControl> npcInteractControl;

    InventorySlot() = default;
    InventorySlot(Item content, std::int32_t count) : item(std::move(content)), amount(count) {}

    // The one way server data enters a slot: before event, content, after event.
    void UpdateSlot(Item content, std::int32_t count, std::uint8_t reference);
    // The same, storing the position instead of the reference (the shop fill).
    void UpdateSlot(Item content, std::int32_t count, std::int32_t position);
    void UpdateTurnNum(std::int32_t count);
    void RemoveItem();
    // Empty when either id half is 65535; looked up on every call.
    bool IsEmpty() const { return !item.IsValidItem(); }
    const ItemObject* GetItemObject() const;
    bool CanPlaceInSlot(const ItemObject* definition) const;
    bool SetPotionSlot(std::int32_t position, const ItemObject* definition);
    // Asks the server to drop the slot's item on the ground.
    void DropItem();
    // Buy `count` of this shop slot's item, sell this inventory slot's item, read this skill
    // scroll; nothing without the shop's actions.
    void UseNpcBuy(std::uint16_t count);
    void UseNpcSell();
    void UseScroll();
    std::uint8_t GetReference() const { return referenceIndex; }
    void SetReference(std::uint8_t reference) { referenceIndex = reference; }

    // Both id halves at 65535: what the request builders test a source slot for.
    bool BothHalvesEmpty() const {
        return item.mainId == Item::EmptyHalf && item.subId == Item::EmptyHalf;
    }
};

struct Inventory {
    static constexpr std::size_t DefaultSlots = 24;
    std::vector<InventorySlot> Slots = std::vector<InventorySlot>(DefaultSlots);
};

// One item container's data asset: its number, its save path and its slots.
class InventoryObject : public engine::DataAsset {
public:
    using Item = ZOR::Mobile::GameEntitiesDTM::Item;
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;

    static constexpr std::size_t ShopSlots = 48;

    std::string savePath;
    InterfaceType type = InterfaceType::Inventory;
    Inventory Container;

    std::vector<InventorySlot>& GetSlots() { return Container.Slots; }
    const std::vector<InventorySlot>& GetSlots() const { return Container.Slots; }
    // The slot at a position, or none outside the container.
    InventorySlot* SlotAt(std::size_t position);

    // Every slot empty with amount 0 and its position as index; raises no slot event.
    void Clear();
    // A deep copy: own slots and items, own instances; no views or subscribers.
    void Assign(const InventoryObject& source);
    void UpdateEquippedTurnNum(std::int32_t position, std::uint16_t count);
    // Fills the shop slots from a shop tab.
    void LoadByte(const ZOR::Mobile::GameModels::CrowSaleObject* shop);

    // Request builders; each refuses silently while the trade window is open.
    void SwapItems(InventorySlot& s1, InventorySlot& s2);
    bool CombineItem(InventorySlot& s1, InventorySlot& s2);
    void LockerStorageSwapItems(InventorySlot& s1, InventorySlot& s2);
    bool LockerStorageCombineItem(InventorySlot& s1, InventorySlot& s2);
    void DropItem(const Item& content, std::int32_t position);
    void SplitItem(std::int32_t position, std::int32_t count, InterfaceType splitType);
    // Puts a potion of the inventory on the potion bar; nothing is sent.
    void SetActionSlots(InventorySlot& s1, InventorySlot& s2);
    // Exchanges two slots' contents locally.
    void GetItems(InventorySlot& s1, InventorySlot& s2);
    // The equip test of the own player for an equipment slot.
    static bool CheckItemRequirement(const InventorySlot& slot, const ItemObject* definition);
    // The equip test over any character's rule engine: class, level range and summed stats.
    static bool MeetsItemRequirement(const ZOR::Mobile::GameModels::CharLogic& logic,
                                     const ItemObject& definition);

    // The drop request of a slot of a container of that number.
    static void RequestDrop(InterfaceType containerType, const Item& content,
                            std::int32_t position);
};

// Applies the placement rule both ways.
bool CanExchange(const InventorySlot& s1, const InventorySlot& s2);

// A copy of slot content that owns its instance: a change of it never reaches the source.
InventorySlot::Item OwnedCopy(const InventorySlot::Item& item);

struct InventoryObjectExtension {
    // Whether `amount` of the item fits: an empty slot, or a stack of it with room for all.
    static bool FindInsertableSlot(const InventoryObject& container,
                                   const ZOR::Mobile::GameEntitiesDTM::Item& id,
                                   std::int32_t amount, std::uint16_t maxPile);
    // The first slot, in slot order, where it fits.
    static std::optional<std::size_t> InsertableSlot(const InventoryObject& container,
                                                     const ZOR::Mobile::GameEntitiesDTM::Item& id,
                                                     std::int32_t amount, std::uint16_t maxPile);
};

}  // namespace items
