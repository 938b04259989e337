#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "items/containers/interface_type.h"
#include "models/definitions/skill.h"
#include "models/definitions/skill_object.h"
#include "models/rules/rule_event.h"
#include "world/skills/i_skill_hotkeys.h"

namespace world {
class SkillData;
}

namespace items {

class UserInterfaceSkill;

// One slot of a skill container. Slots of the same skill may share one Skill object, also
// across the two containers (a drop onto the bar hands over the window slot's object).
class SkillSlot : public world::ISkillSlot {
public:
    using Skill = ZOR::Mobile::GameEntitiesDTM::Skill;
    using SkillObject = ZOR::Mobile::GameEntitiesDTM::SkillObject;
    using SlotEvent = ZOR::Mobile::GameModels::RuleEvent<SkillSlot&>;

    // Learned mark: 0 not learned, anything else learned.
    std::int32_t expSkills = 0;
    engine::Ref<UserInterfaceSkill> parent;
    engine::Ref<engine::GameObject> slotDisplay;
    // The hot-key slot's button on the HUD; none in the skill window.
    engine::Ref<engine::GameObject> outerSlotDisplay;
    engine::Ref<world::SkillData> skillHotkeyData;
    SlotEvent onAfterUpdated;
    SlotEvent onBeforeUpdated;
    std::shared_ptr<Skill> skill = std::make_shared<Skill>();
    // The container the slot belongs to.
    InterfaceType containerType = InterfaceType::Skill;

    SkillSlot() = default;
    explicit SkillSlot(std::shared_ptr<Skill> content) { UpdateSlot(std::move(content)); }
    explicit SkillSlot(std::int32_t learned) { UpdateSkillOnScroll(learned); }

    void UpdateSlot(std::shared_ptr<Skill> content);
    void UpdateSkillOnScroll(std::int32_t learned);
    void RemoveSkill();
    // Hands the slot to the caster's DoCastSkill.
    void OnSkill();

    bool IsEmpty() const { return !skill || skill->mainId == Skill::EmptyHalf; }
    bool IsHotkey() const { return containerType == InterfaceType::SkillHotkey; }

    // world::ISkillSlot. The cool-down length (seconds) of the skill at the level it was last
    // cast with; written by the caster.
    const SkillObject* GetSkillObject() const override;
    engine::GameObject* displayObject() const override { return outerSlotDisplay.get(); }
    float delayTime() const override { return delayTime_; }
    void SetDelayTime(float seconds) override { delayTime_ = seconds; }

private:
    float delayTime_ = 0;
};

}  // namespace items
