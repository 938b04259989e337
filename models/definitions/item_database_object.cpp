/*
 * Fills two caches on first use, an entry's text key and the list of definitions; once filled,
 * neither follows later changes of its source.
 */
#include "models/definitions/item_database_object.h"

#include <algorithm>
#include <cctype>

namespace ZOR::Mobile::GameEntitiesDTM {

const std::string& ItemDatabaseObject::Item::GetKey() {
    // An empty key counts as blank, because all_of is true when there are no characters.
    const bool blank =
        std::all_of(key_.begin(), key_.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank)
        return key_;
    const std::int32_t first = Id.empty() ? 0 : Id.front();
    // The id's main half is an unsigned 16-bit number: keep its low 16 bits.
    id_ = GameModels::SNativeID(static_cast<std::uint16_t>(static_cast<std::uint32_t>(first)), 0);
    // An Id of 12 gives "120", 65537 wraps to 1 and gives "10", and an empty Id gives "00".
    key_ = std::to_string(id_.MainId) + std::to_string(id_.SubId);
    return key_;
}

const std::vector<std::shared_ptr<ItemObject>>& ItemDatabaseObject::GetItemObjectsList() {
    // Copies the shared pointers, not the definitions themselves.
    if (itemObjectsList_.empty())
        itemObjectsList_ = ItemObjects;
    return itemObjectsList_;
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
