/*
 * Holds the settings of one monster attack and the list that ties them to JSON keys. There is no
 * logic here: JsonProperties pairs key strings with member pointers, and the in-class initialisers
 * give an entry its values before anything is read into it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/enums/crow_enums.h"
#include "models/enums/skill_enums.h"
#include "models/shared/animation_info.h"
#include "models/shared/pa_data.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One attack of a monster.
struct CrowAttack {
    bool IsUse = false;
    Enumerators::RangeType RangeType = Enumerators::RangeType::ShortRange;
    std::uint16_t AttackRange = 0;
    PAData Damage;  // Min low, Max high
    float Delay = 0.0f;
    std::uint16_t SpUsage = 0;
    SNativeID SkillId;
    Enumerators::SkillTargetEnum SkillTarget = Enumerators::SkillTargetEnum::TAR_SELF;
    // The type is written with its namespace because the member takes the same name and hides it
    // inside the struct.
    GameModels::AnimationInfo AnimationInfo;

    static auto JsonProperties() {
        using R = CrowAttack;
        using Json::Member;
        return std::tuple{Member("IsUse", &R::IsUse),
                          Member("RangeType", &R::RangeType),
                          Member("AttackRange", &R::AttackRange),
                          Member("Damage", &R::Damage),
                          Member("Delay", &R::Delay),
                          Member("SpUsage", &R::SpUsage),
                          Member("SkillId", &R::SkillId),
                          Member("SkillTarget", &R::SkillTarget),
                          Member("AnimationInfo", &R::AnimationInfo)};
    }
};

}  // namespace ZOR::Mobile::GameModels
