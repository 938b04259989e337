/*
 * Builds a slot's content in three ways; a path that sets no identifier leaves both halves at
 * 65535, so IsValidItem is false.
 */
#include "models/definitions/entity_item.h"

#include <utility>

#include "models/definitions/item_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

Item::Item() : ItemInfo(std::make_shared<GameModels::Item::ItemInfo>()) {}

// IsValidItem can be true for the result although ItemInfo is null.
Item::Item(const ItemObject& itemObject)
    : mainId(itemObject.data.mainId), subId(itemObject.data.subId) {}

Item::Item(std::shared_ptr<GameModels::Item::ItemInfo> itemInfo) : ItemInfo(std::move(itemInfo)) {
    // Tests the member, since the parameter is empty after the move.
    if (ItemInfo) {
        mainId = ItemInfo->Id.MainId;
        subId = ItemInfo->Id.SubId;
    }
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
