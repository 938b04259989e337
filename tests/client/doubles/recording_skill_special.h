/*
 * Turns each requested skill effect into one line of text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "world/skills/i_skill_special.h"

namespace doubles {

class RecordingSkillSpecial : public engine::Component, public world::ISkillSpecial {
public:
    std::vector<std::string> effects;
    void SkillSpecialEffect(const ZOR::Mobile::GameModels::SNativeID& skill,
                            engine::GameObject& caster, engine::GameObject* target,
                            bool applyToCaster) override {
        // After the skill's text, a caster named "Hero" without a target and with applyToCaster
        // set gives "Hero -> none +caster".
        effects.push_back(skill.ToString() + " " + caster.name() + " -> " +
                          (target ? target->name() : std::string("none")) +
                          (applyToCaster ? " +caster" : ""));
    }
};

}  // namespace doubles
