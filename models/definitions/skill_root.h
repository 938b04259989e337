#pragma once

#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/definitions/skill_base.h"

namespace ZOR::Mobile::GameModels {

// Root of the skill data file.
struct SkillRoot {
    std::vector<SkillBase> GetSkillObjectsList;

    static auto JsonProperties() {
        return std::tuple{Json::Member("GetSkillObjectsList", &SkillRoot::GetSkillObjectsList)};
    }
};

}  // namespace ZOR::Mobile::GameModels
