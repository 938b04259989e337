#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "models/definitions/skill_object.h"
#include "models/enums/crow_enums.h"
#include "models/rules/skill_fact.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "world/actors/i_actor.h"
#include "world/skills/skill_lookup.h"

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

// The effect StoreSkillFact puts into slot `slot` of `slotCount` slots; none where it stores
// nothing.
std::optional<ZOR::Mobile::GameModels::SkillFact> PrepareSkillFact(
    SkillFactKinds kinds, const ZOR::Mobile::GameModels::SNativeID& skillId, std::uint16_t level,
    std::uint16_t slot, std::size_t slotCount, ZOR::Mobile::Enumerators::CrowType casterCrow,
    std::uint32_t casterId, float age);
// Builds the effect and puts it into slot `slot` of `slots`: false, and the slot unchanged, for
// a skill the table lacks, an effect that does not build, or a slot beyond the 14. A monster's
// effect takes `age` as given; a player's takes the level's life for -1.
template <typename Slots>
bool StoreSkillFact(Slots& slots, SkillFactKinds kinds,
                    const ZOR::Mobile::GameModels::SNativeID& skillId, std::uint16_t level,
                    std::uint16_t slot, ZOR::Mobile::Enumerators::CrowType casterCrow,
                    std::uint32_t casterId, float age) {
    auto fact =
        PrepareSkillFact(kinds, skillId, level, slot, slots.size(), casterCrow, casterId, age);
    if (!fact)
        return false;
    slots[slot] = *fact;
    return true;
}

// A lasting skill of the hold broadcast on an actor, with age -1; nothing for an empty id.
void ReceiveHeldSkill(
    IActor& actor,
    const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse& m);

}  // namespace world
