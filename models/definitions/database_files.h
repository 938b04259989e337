#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/definitions/skill_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The skill database file as the editor writes it: the definitions only.
struct SkillDatabaseFile {
    std::vector<std::shared_ptr<SkillObject>> skillObjectList;
    static auto JsonProperties() {
        return std::tuple{Json::Member("skillObjectList", &SkillDatabaseFile::skillObjectList)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
