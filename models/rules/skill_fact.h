/*
 * Data of one running skill effect, held by value in SkillFactSlots, whose walk looks at the
 * identifier alone when it decides whether to visit the slot.
 */
#pragma once

#include <array>
#include <cstdint>

#include "models/constants/game_define.h"
#include "models/definitions/skill_fact_impacts.h"
#include "models/definitions/skill_fact_specs.h"
#include "models/enums/skill_enums.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// An active skill effect; a slot is in use while its identifier is valid.
struct SkillFact {
    std::uint16_t CasterCrow = 0;
    // Rests at 0xFFFF, not 0, so a zero test does not detect a cleared caster.
    std::uint32_t CasterID = 0xFFFF;
    std::array<SkillFactImpacts, Constants::GameDefine::SkillMaxImpact> SkillImpacts{};
    std::array<SkillFactSpecs, Constants::GameDefine::SkillMaxSpec> SkillSpecs{};
    bool RenderSpecialEffect = false;
    std::int32_t SpecialSkill = 0;
    float MVar = 0.0f;
    Enumerators::SkillEMTypesEnum EmType = Enumerators::SkillEMTypesEnum::EMFOR_VARHP;
    float Age = 0.0f;
    std::uint16_t Level = 0;
    // Age or Level alone do not make the slot live.
    GameModels::SNativeID SNativeID;

    void Reset();
};

}  // namespace ZOR::Mobile::GameModels
