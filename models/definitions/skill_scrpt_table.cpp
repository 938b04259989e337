#include "models/definitions/skill_scrpt_table.h"

#include "engine/core/singleton.h"

namespace ZOR::Mobile::GameEntitiesDTM {

engine::Ref<SkillScrptTable> SkillScrptTable::instance;

void SkillScrptTable::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

const SkillObject* SkillScrptTable::GetSkillObject(std::int32_t midId, std::int32_t subId) const {
    if (midId == Skill::EmptyHalf && subId == Skill::EmptyHalf)
        return nullptr;
    if (!database)
        return nullptr;
    for (const auto& skillObject : database->GetSkillObjectsList()) {
        if (skillObject && skillObject->data.MainId == midId && skillObject->data.SubId == subId) {
            return skillObject.get();
        }
    }
    return nullptr;
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
