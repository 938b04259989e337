#pragma once

#include <memory>
#include <vector>

#include "models/definitions/skill_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// All skill definitions, in the order the skill folder yields them (the order of a character's
// learnable skills).
class SkillDatabaseObject {
public:
    std::vector<std::shared_ptr<SkillObject>> skillObjectList;

    // Built from skillObjectList on first use and again whenever the cached list is found
    // empty; once built it is returned unchanged.
    const std::vector<std::shared_ptr<SkillObject>>& GetSkillObjectsList() {
        if (skillObjectsList_.empty())
            skillObjectsList_ = skillObjectList;
        return skillObjectsList_;
    }

private:
    std::vector<std::shared_ptr<SkillObject>> skillObjectsList_;
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
