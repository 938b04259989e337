/*
 * Supplies skill slots and HUD buttons from two lists that AddSlot fills together, so one index
 * means a matching pair in SlotAt and HotkeyButton. Display objects come from MakeDisplay, whose
 * child order CoolDown depends on. Set-up calls are logged in order, and the caster handed over is
 * kept for the test to compare.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "world/skills/i_skill_hotkeys.h"

namespace doubles {

// A hot-key slot with a display object whose child 2 is the cool-down image.
class RecordingSkillSlot : public world::ISkillSlot {
public:
    const ZOR::Mobile::GameEntitiesDTM::SkillObject* skill = nullptr;
    engine::Ref<engine::GameObject> display;
    float delay = 0;

    const ZOR::Mobile::GameEntitiesDTM::SkillObject* GetSkillObject() const override {
        return skill;
    }
    engine::GameObject* displayObject() const override { return display.get(); }
    float delayTime() const override { return delay; }
    void SetDelayTime(float seconds) override { delay = seconds; }
};

// The hot-key container and the HUD's buttons; records the set-up calls.
class RecordingSkillHotkeys : public engine::Component, public world::ISkillHotkeys {
public:
    // A deque, because AddSlot gives out references and SlotAt gives out pointers to the elements.
    // Adding at the end of a deque leaves those valid, where a vector could move its elements.
    std::deque<RecordingSkillSlot> slots;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    std::vector<std::string> calls;
    world::SkillData* caster = nullptr;

    // An object with three children, the last one holding an image.
    static engine::GameObject* MakeDisplay(const std::string& name) {
        // The order of creation fixes the child indexes: frame is 0, icon is 1, cooldown is 2. A
        // new child placed before the last one would make CoolDown() look at the wrong object.
        auto* object = engine::GameObject::Create(name);
        engine::GameObject::Create("frame", &object->transform());
        engine::GameObject::Create("icon", &object->transform());
        engine::GameObject::Create("cooldown", &object->transform())
            ->AddComponent<engine::Image>()
            ->SetFillAmount(0);
        return object;
    }
    static engine::Image* CoolDown(const engine::GameObject* display) {
        return display->GetChild(2)->GetComponent<engine::Image>();
    }

    // A slot holding the skill and the hot-key button that shows it.
    RecordingSkillSlot& AddSlot(const ZOR::Mobile::GameEntitiesDTM::SkillObject* skill) {
        auto& slot = slots.emplace_back();
        slot.skill = skill;
        // The slot is already in the list when its name is made, but the button is not, so the
        // first pair is named "slot1" and "button0".
        slot.display = MakeDisplay("slot" + std::to_string(slots.size()));
        buttons.emplace_back(MakeDisplay("button" + std::to_string(buttons.size())));
        return slot;
    }

    world::ISkillSlot* GetSkillInSkillWinow(const ZOR::Mobile::GameModels::SNativeID& id) override {
        for (auto& slot : slots) {
            // Slots without a skill are passed over, and the first of several slots with the same
            // id wins.
            if (slot.skill && slot.skill->data == id)
                return &slot;
        }
        return nullptr;
    }
    std::size_t SlotCount() const override { return slots.size(); }
    world::ISkillSlot* SlotAt(std::size_t index) override {
        // With two slots, index 2 gives null instead of reading past the end.
        return index < slots.size() ? &slots[index] : nullptr;
    }
    engine::GameObject* HotkeyButton(std::size_t index) const override {
        return index < buttons.size() ? buttons[index].get() : nullptr;
    }
    void LoadSkillList(std::string_view resource) override {
        calls.push_back("LoadSkillList " + std::string(resource));
    }
    void LoadHotkey() override { calls.push_back("LoadHotkey"); }
    void SetSkillHotkeyData(world::SkillData* c) override {
        // Only the pointer is kept, so the caster must still exist when a test reads through it.
        caster = c;
        calls.push_back("SetSkillHotkeyData");
    }
    void DisableSkillToMove() override { calls.push_back("DisableSkillToMove"); }
};

}  // namespace doubles
