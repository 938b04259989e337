#pragma once

#include <cstdint>
#include <memory>

#include "models/definitions/skill_database_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The skill definition lookup.
class SkillScrptTable {
public:
    std::shared_ptr<SkillDatabaseObject> database;

    // The first definition in list order whose identifier is (midId, subId); none when nothing
    // matches, for the empty identifier (65535, 65535) and without a database.
    const SkillObject* GetSkillObject(std::int32_t midId, std::int32_t subId) const {
        if (midId == Skill::EmptyHalf && subId == Skill::EmptyHalf)
            return nullptr;
        if (!database)
            return nullptr;
        for (const auto& skillObject : database->GetSkillObjectsList()) {
            if (skillObject && skillObject->data.MainId == midId &&
                skillObject->data.SubId == subId) {
                return skillObject.get();
            }
        }
        return nullptr;
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
