#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/game_object.h"
#include "models/definitions/skill_object.h"
#include "models/shared/s_native_id.h"
#include "net/component_slot.h"

namespace world {

// One slot of the skill hot-key container.
class ISkillSlot {
public:
    virtual ~ISkillSlot() = default;
    // The definition the slot holds; null when empty.
    virtual const ZOR::Mobile::GameEntitiesDTM::SkillObject* GetSkillObject() const = 0;
    // The slot's outer display object (the cool-down image is its child 2); null when none.
    virtual engine::GameObject* displayObject() const = 0;
    // Cool-down length of the last cast, for the sweep.
    virtual float delayTime() const = 0;
    virtual void SetDelayTime(float seconds) = 0;
};

class SkillData;

// The skill hot-key container with the HUD's hot-key buttons, and the class skill list.
class ISkillHotkeys {
public:
    virtual ~ISkillHotkeys() = default;
    // The slot holding the skill; null when no slot does.
    virtual ISkillSlot* GetSkillInSkillWinow(const ZOR::Mobile::GameModels::SNativeID& id) = 0;
    // Container slot i and the HUD's hot-key button i (the cool-down image is its child 2).
    virtual std::size_t SlotCount() const = 0;
    virtual ISkillSlot* SlotAt(std::size_t index) = 0;
    virtual engine::GameObject* HotkeyButton(std::size_t index) const = 0;
    // The class skill list resource into the skill container; the stored hot-keys.
    virtual void LoadSkillList(std::string_view resource) = 0;
    virtual void LoadHotkey() = 0;
    // Presses on the hot-key slots reach this caster's DoCastSkill.
    virtual void SetSkillHotkeyData(SkillData* caster) = 0;
    // Every slot's pending walk-then-cast is dropped (joystick movement started).
    virtual void DisableSkillToMove() = 0;

    static inline net::ComponentSlot<ISkillHotkeys> Instance;
};

}  // namespace world
