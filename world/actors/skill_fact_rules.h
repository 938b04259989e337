#pragma once

#include <cstdint>
#include <optional>

#include "models/definitions/skill_object.h"
#include "models/enums/crow_enums.h"
#include "models/rules/skill_fact.h"

namespace world {

// Which kinds of skill effect an actor takes: players and avatars accept one set, monsters
// another.
enum class SkillFactKinds : std::uint8_t { Character, Monster };

// The effect a skill at a level leaves on an actor: main effect, impacts and specials of the
// accepted kinds, with the caster, the skill, the level and the level's life as its age. None
// for a level of 9 or more, a level the definition's tables do not hold, or a definition that
// yields nothing of the accepted kinds.
std::optional<ZOR::Mobile::GameModels::SkillFact> BuildSkillFact(
    const ZOR::Mobile::GameEntitiesDTM::SkillObject& skill, std::uint16_t level,
    SkillFactKinds kinds, std::uint16_t casterCrow, std::uint32_t casterId);

// The skill definition of the skill table, or none.
const ZOR::Mobile::GameEntitiesDTM::SkillObject* FindSkill(
    const ZOR::Mobile::GameModels::SNativeID& id);

}  // namespace world
