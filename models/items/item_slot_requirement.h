/*
 * Groups the accepted item types, wear positions and attack types in three lists, without checking
 * anything itself.
 */
#pragma once

#include <vector>

#include "models/enums/item_enums.h"

namespace ZOR::Mobile::GameModels::Item {

// What one equipment slot accepts.
struct ItemSlotRequirement {
    std::vector<Enumerators::ItemTypeEnum> AllowedItems;
    std::vector<Enumerators::WearPositionEnum> ItemPositions;
    std::vector<Enumerators::ItemAttackType> ItemAttackTypes;
};

}  // namespace ZOR::Mobile::GameModels::Item
