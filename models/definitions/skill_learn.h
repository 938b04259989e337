#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "models/constants/game_define.h"
#include "models/data/json_property.h"
#include "models/enums/character_enums.h"
#include "models/enums/combat_enums.h"
#include "models/shared/char_stats.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// What it takes to reach one skill level.
struct SkillLearnLevel {
    std::uint32_t level = 1;  // character level
    CharStats stats;
    std::uint32_t skp = 1;         // skill points
    std::uint32_t skillLevel = 0;  // level of the prerequisite skill

    static auto JsonProperties() {
        using R = SkillLearnLevel;
        using Json::Member;
        return std::tuple{Member("level", &R::level), Member("stats", &R::stats),
                          Member("skp", &R::skp), Member("skillLevel", &R::skillLevel)};
    }
};

// Who may learn a skill and what each level asks for.
struct SkillLearn {
    // Combination of the class bits that may learn the skill.
    Enumerators::CharacterClassEnum Class = Enumerators::CharacterClassEnum::None;
    Enumerators::BrightEnum bright = Enumerators::BrightEnum::BothNeutral;
    SNativeID skill;  // prerequisite skill
    std::vector<SkillLearnLevel> levelStep =
        std::vector<SkillLearnLevel>(Constants::GameDefine::SkillMaxLevel);

    static auto JsonProperties() {
        using R = SkillLearn;
        using Json::Member;
        return std::tuple{Member("class", &R::Class), Member("bright", &R::bright),
                          Member("skill", &R::skill), Member("levelStep", &R::levelStep)};
    }
};

}  // namespace ZOR::Mobile::GameModels
