#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/definitions/item_object.h"
#include "models/definitions/skill_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The item and skill database files as the editor writes them: the definitions only.
struct ItemDatabaseFile {
    std::vector<std::shared_ptr<ItemObject>> ItemObjects;
    static auto JsonProperties() {
        return std::tuple{Json::Member("ItemObjects", &ItemDatabaseFile::ItemObjects)};
    }
};

struct SkillDatabaseFile {
    std::vector<std::shared_ptr<SkillObject>> skillObjectList;
    static auto JsonProperties() {
        return std::tuple{Json::Member("skillObjectList", &SkillDatabaseFile::skillObjectList)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
