#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "items/skillbar/user_interface_skill.h"
#include "world/skills/i_skill_hotkeys.h"

namespace items {

// The skill hot-key bar: its views inside the skill window and its buttons on the HUD, which
// cast by tap or by an aiming drag. Publishes itself as the world's hot-keys when it wakes.
class StaticInterfaceSkill : public UserInterfaceSkill, public world::ISkillHotkeys {
public:
    static constexpr float AimRadius = 80;

    // One per container slot: the bar's views in the skill window, its buttons on the HUD.
    std::vector<engine::Ref<engine::GameObject>> slots;
    std::vector<engine::Ref<engine::GameObject>> outerSlots;

    void Awake() override;
    void OnDestroy() override;
    void CreateSkillSlots() override;

    void OnClickRemove(engine::GameObject& view);
    void OnClick(std::size_t index);
    void OnDragTargetStart(std::size_t index);
    void OnTargetDrag(std::size_t index);
    void OnDragTargetEnd(std::size_t index);

    // world::ISkillHotkeys.
    world::ISkillSlot* GetSkillInSkillWinow(const ZOR::Mobile::GameModels::SNativeID& id) override;
    std::size_t SlotCount() const override;
    world::ISkillSlot* SlotAt(std::size_t index) override;
    engine::GameObject* HotkeyButton(std::size_t index) const override;
    // Into the skill window's container (InstanceContainer's skill).
    void LoadSkillList(std::string_view resource) override;
    void LoadHotkey() override;
    void SetSkillHotkeyData(world::SkillData* caster) override;
    void DisableSkillToMove() override;

private:
    SkillSlot* Slot(std::size_t index) const;
    void BindOuter(engine::GameObject& button, engine::EventTriggerType type, std::size_t index,
                   void (StaticInterfaceSkill::*op)(std::size_t));
};

}  // namespace items
