#pragma once

#include "models/definitions/skill_object.h"
#include "models/definitions/skill_scrpt_table.h"
#include "models/shared/s_native_id.h"

namespace world {

// The definition of a skill id in the skill table; null without the table or the id.
inline const ZOR::Mobile::GameEntitiesDTM::SkillObject* FindSkillObject(
    const ZOR::Mobile::GameModels::SNativeID& id) {
    const auto* table = ZOR::Mobile::GameEntitiesDTM::SkillScrptTable::instance.get();
    return table ? table->GetSkillObject(id.MainId, id.SubId) : nullptr;
}

}  // namespace world
