/*
 * Returns a direction chosen by the test and records effects and buff icons without playing or
 * showing them. Effects are counted by whether they had a target; those applied to the caster also
 * add a line to calls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "world/player/player_links.h"

namespace doubles {

// The skill side: a fixed facing direction and the effect and buff-icon calls.
class RecordingPlayerSkillLink : public engine::Component, public world::IPlayerSkillLink {
public:
    std::vector<std::string> calls;
    engine::Vector3 direction{0, 0, 1};
    int effectsWithTarget = 0;
    int effectsWithoutTarget = 0;

    engine::Vector3 UpdateSkillDirection(const SNativeID&, const world::SkillTargetList&,
                                         engine::Vector3, engine::Vector3,
                                         engine::Vector3) override {
        // All arguments are ignored, so the result changes when a test changes the field.
        return direction;
    }
    void SkillSpecialEffect(const SNativeID&, engine::GameObject&, engine::GameObject* target,
                            bool applyToCaster) override {
        (target ? effectsWithTarget : effectsWithoutTarget)++;
        if (applyToCaster)
            calls.push_back("Effect on caster");
    }
    void InitiateBuffIcon(const SNativeID& skill, float age) override {
        // The age is written with six decimals: skill 7/2 at age 0.5 gives "BuffIcon 7/2
        // 0.500000".
        calls.push_back("BuffIcon " + std::to_string(skill.MainId) + "/" +
                        std::to_string(skill.SubId) + " " + std::to_string(age));
    }
};

}  // namespace doubles
