#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/enums/item_enums.h"
#include "models/items/item.h"
#include "models/items/item_info.h"

namespace ZOR::Mobile::GameModels::Item {

// One slot of a container as exchanged with the server, with what the slot accepts.
struct ItemSlot {
    std::uint8_t Index = 0;
    std::optional<GameModels::Item::ItemInfo> ItemInfo;
    std::uint8_t ReferenceIndex = 0;
    // The rest is not sent.
    Enumerators::ItemSlotTypeEnum Type = Enumerators::ItemSlotTypeEnum::Inventory;
    std::vector<Enumerators::ItemTypeEnum> AllowedItems;
    std::vector<Enumerators::WearPositionEnum> ItemPositions;
    std::vector<Enumerators::ItemAttackType> ItemAttackTypes;

    ItemSlot() = default;
    // Holds its own copy of the instance (without the definition link).
    explicit ItemSlot(const GameModels::Item::ItemInfo& itemInfo);

    // One shared slot holding an instance of the empty identifier; read-only.
    static const ItemSlot& GET_EMPTY_SLOT();

    bool IsEmptySlot() const;
    std::string ToString() const { return IsEmptySlot() ? "Empty Slot" : "Valid Slot"; }
    // Whether itemSlot's content, of definition item, may go into this slot.
    bool CanPlaceInSlot(const ItemSlot& itemSlot, const Item& item) const;
    bool CanPlaceInSlot(const ItemSlot& itemSlot, Enumerators::ItemTypeEnum type,
                        Enumerators::WearPositionEnum wearPosition,
                        Enumerators::ItemAttackType attackType) const;
};

}  // namespace ZOR::Mobile::GameModels::Item
