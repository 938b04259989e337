#pragma once

#include <vector>

#include "models/items/item.h"

namespace ZOR::Mobile::GameModels::Item {

// Root object of the item data file.
struct ItemRoot {
    std::vector<Item> GetItemObjectsList;
};

}  // namespace ZOR::Mobile::GameModels::Item
