/*
 * Looks up an item definition by the two halves of its identifier. GetItemObject passes the
 * table's own database to the static Find, which does the search and can be used with another
 * database as well.
 */
#include "models/definitions/item_scpt_table.h"

#include "engine/core/singleton.h"

namespace ZOR::Mobile::GameEntitiesDTM {

engine::Ref<ItemScptTable> ItemScptTable::instance;

void ItemScptTable::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

const ItemObject* ItemScptTable::GetItemObject(std::int32_t midId, std::int32_t subId) const {
    return Find(database.get(), midId, subId);
}

// Only 65535 in both halves is refused at once; 65535 with 3 is still searched for.
const ItemObject* ItemScptTable::Find(ItemDatabaseObject* database, std::int32_t midId,
                                      std::int32_t subId) {
    // A definition whose identifier was never set must not pass for the empty slot's item.
    if (midId == Item::EmptyHalf && subId == Item::EmptyHalf)
        return nullptr;
    if (!database)
        return nullptr;
    // Walks the list from the front, so the first of two equal identifiers wins; null entries are
    // skipped.
    for (const auto& itemObject : database->GetItemObjectsList()) {
        if (itemObject && itemObject->data.mainId == midId && itemObject->data.subId == subId) {
            // The list keeps ownership, so the raw pointer must not be used after the definition
            // is released.
            return itemObject.get();
        }
    }
    return nullptr;
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
