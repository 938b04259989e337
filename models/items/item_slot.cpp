/*
 * Decides whether a slot is empty and whether an item fits its three accept lists.
 */
#include "models/items/item_slot.h"

#include <algorithm>

namespace ZOR::Mobile::GameModels::Item {

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ItemSlot::ItemSlot(const GameModels::Item::ItemInfo& itemInfo)
    : ItemInfo(GameModels::Item::ItemInfo::CopyOf(itemInfo)) {}

// Built on the first call and kept until the program ends, so callers may hold the reference.
const ItemSlot& ItemSlot::GET_EMPTY_SLOT() {
    static const ItemSlot empty{GameModels::Item::ItemInfo{SNativeID::ID_Null}};
    return empty;
}

bool ItemSlot::IsEmptySlot() const {
    // The presence test guards the access to the identifier after it.
    return !ItemInfo || !ItemInfo->Id.IsValidNativeID();
}

bool ItemSlot::CanPlaceInSlot(const ItemSlot& itemSlot, const Item& item) const {
    return CanPlaceInSlot(itemSlot, item.Type, item.WearPosition, item.AttackType);
}

bool ItemSlot::CanPlaceInSlot(const ItemSlot& itemSlot, Enumerators::ItemTypeEnum type,
                              Enumerators::WearPositionEnum wearPosition,
                              Enumerators::ItemAttackType attackType) const {
    // A single empty list lifts the whole restriction, not just its own criterion.
    if (AllowedItems.empty() || ItemPositions.empty() || ItemAttackTypes.empty())
        return true;
    // Empty content fits anywhere, whatever definition values are passed.
    if (itemSlot.IsEmptySlot())
        return true;
    return Contains(AllowedItems, type) && Contains(ItemPositions, wearPosition) &&
           Contains(ItemAttackTypes, attackType);
}

}  // namespace ZOR::Mobile::GameModels::Item
