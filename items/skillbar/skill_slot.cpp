/*
 * Changes a slot's skill or learned mark between a before event and an after event, so listeners
 * see both the old and the new state, and passes casting and definition lookup on to the world
 * code.
 */
#include "items/skillbar/skill_slot.h"

#include <utility>

#include "world/skills/skill_data.h"
#include "world/skills/skill_lookup.h"

namespace items {

void SkillSlot::UpdateSlot(std::shared_ptr<Skill> content) {
    onBeforeUpdated.Invoke(*this);
    // Null content becomes a fresh Skill, so the pointer is not null afterwards.
    skill = content ? std::move(content) : std::make_shared<Skill>();
    onAfterUpdated.Invoke(*this);
}

void SkillSlot::UpdateSkillOnScroll(std::int32_t learned) {
    onBeforeUpdated.Invoke(*this);
    expSkills = learned;
    onAfterUpdated.Invoke(*this);
}

void SkillSlot::RemoveSkill() {
    UpdateSlot(std::make_shared<Skill>());
}

void SkillSlot::OnSkill() {
    if (world::SkillData* caster = skillHotkeyData.get())
        caster->DoCastSkill(this);
}

const SkillSlot::SkillObject* SkillSlot::GetSkillObject() const {
    if (IsEmpty())
        return nullptr;
    return world::FindSkillObject(ZOR::Mobile::GameModels::SNativeID(skill->mainId, skill->subId));
}

}  // namespace items
