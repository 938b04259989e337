/*
 * Translates a skill definition at one level into the effect record an actor keeps in a slot.
 * PrepareSkillFact looks the skill up, has BuildSkillFact copy the parts that this kind of actor
 * accepts, then checks the slot and settles the age. Failures come back as an empty optional, so a
 * caller can leave its slots untouched. ReceiveHeldSkill is the entry for the hold broadcast and
 * goes through the actor's own ReceiveSkillFact.
 */
#include "world/actors/skill_fact_rules.h"

#include <algorithm>
#include <array>

#include "models/constants/game_define.h"

namespace world {

using ZOR::Mobile::Constants::GameDefine;
using ZOR::Mobile::Enumerators::SkillEMTypesEnum;
using ZOR::Mobile::Enumerators::SkillImpactAddOnEnum;
using ZOR::Mobile::Enumerators::SkillSpecAddOnEnum;
using ZOR::Mobile::GameModels::SkillFact;

namespace {

using S = SkillSpecAddOnEnum;
using E = SkillEMTypesEnum;

// Decides whether the skill's main effect applies to this kind of actor. Most of the types are
// shared; summon time is for characters alone.
bool AcceptsMain(E type, SkillFactKinds kinds) {
    const auto v = static_cast<int>(type);
    if (type == E::EMFOR_VARHP || type == E::EMFOR_VARMP || type == E::EMFOR_VARSP ||
        type == E::EMFOR_DEFENSE || type == E::EMFOR_RESIST)
        return true;
    // An inclusive range over the enumerator values, so a type inserted between EMFOR_HITRATE and
    // EMFOR_MA is accepted without a change here.
    if (v >= static_cast<int>(E::EMFOR_HITRATE) && v <= static_cast<int>(E::EMFOR_MA))
        return true;
    return kinds == SkillFactKinds::Character && type == E::EMFOR_SUMMONTIME;
}

// Differs from the monster list in four entries: attack speed, skill delay and talking to NPCs
// appear only here, the crushing blow only there. A special missing from the list is dropped
// silently by BuildSkillFact.
constexpr std::array kCharacterSpecs{
    S::EMSPECA_REFDAMAGE,
    S::EMSPECA_NONBLOW,
    S::EMSPECA_PIERCE,
    S::EMSPECA_TARRANGE,
    S::EMSPECA_MOVEVELO,
    S::EMSPECA_ATTACKVELO,
    S::EMSPECA_SKILLDELAY,
    S::EMSPECA_PSY_DAMAGE_REDUCE,
    S::EMSPECA_MAGIC_DAMAGE_REDUCE,
    S::EMSPECA_PSY_DAMAGE_REFLECTION,
    S::EMSPECA_MAGIC_DAMAGE_REFLECTION,
    S::EMSPECA_STUN,
    S::EMSPECA_DEFENSE_SKILL_ACTIVE,
    S::EMSPECA_CONTINUOUS_DAMAGE,
    S::EMSPECA_CURSE,
    S::EMSPECA_CHANGE_ATTACK_RANGE,
    S::EMSPECA_CHANGE_APPLY_RANGE,
    S::EMSPECA_PROHIBIT_POTION,
    S::EMSPECA_PROHIBIT_SKILL,
    S::EMSPECA_IGNORE_DAMAGE,
    S::EMSPECA_TALK_TO_NPC,
};

constexpr std::array kMonsterSpecs{
    S::EMSPECA_REFDAMAGE,
    S::EMSPECA_NONBLOW,
    S::EMSPECA_PIERCE,
    S::EMSPECA_TARRANGE,
    S::EMSPECA_MOVEVELO,
    S::EMSPECA_CRUSHING_BLOW,
    S::EMSPECA_PSY_DAMAGE_REDUCE,
    S::EMSPECA_MAGIC_DAMAGE_REDUCE,
    S::EMSPECA_PSY_DAMAGE_REFLECTION,
    S::EMSPECA_MAGIC_DAMAGE_REFLECTION,
    S::EMSPECA_STUN,
    S::EMSPECA_DEFENSE_SKILL_ACTIVE,
    S::EMSPECA_CONTINUOUS_DAMAGE,
    S::EMSPECA_CURSE,
    S::EMSPECA_CHANGE_ATTACK_RANGE,
    S::EMSPECA_CHANGE_APPLY_RANGE,
    S::EMSPECA_PROHIBIT_POTION,
    S::EMSPECA_PROHIBIT_SKILL,
    S::EMSPECA_IGNORE_DAMAGE,
};

bool AcceptsSpec(S kind, SkillFactKinds kinds) {
    if (kinds == SkillFactKinds::Character)
        return std::find(kCharacterSpecs.begin(), kCharacterSpecs.end(), kind) !=
               kCharacterSpecs.end();
    return std::find(kMonsterSpecs.begin(), kMonsterSpecs.end(), kind) != kMonsterSpecs.end();
}

}  // namespace

std::optional<SkillFact> BuildSkillFact(const ZOR::Mobile::GameEntitiesDTM::SkillObject& skill,
                                        std::uint16_t level, SkillFactKinds kinds,
                                        std::uint16_t casterCrow, std::uint32_t casterId) {
    const auto& apply = skill.skillApplySettings;
    // Tables read from a data file may be shorter than the nine levels.
    if (level >= GameDefine::SkillMaxLevel || level >= apply.dataLevel.size())
        return std::nullopt;
    // The level is a zero-based index, so 8 is the highest that can pass the check above.
    const auto& data = apply.dataLevel[level];
    SkillFact fact;
    fact.CasterCrow = casterCrow;
    fact.CasterID = casterId;
    // Becomes true once some part is accepted. It separates a real effect from a record that holds
    // nothing but defaults.
    bool counts = false;
    if (AcceptsMain(apply.basicType, kinds)) {
        fact.MVar = data.basicVar;
        fact.EmType = apply.basicType;
        counts = true;
    }
    const std::size_t impacts =
        std::min<std::size_t>(apply.impacts.size(), fact.SkillImpacts.size());
    // Entries keep their index instead of closing up: if the first impact is EMIMPACTA_NONE and
    // the second is real, slot 0 stays at its default and slot 1 is filled. The count is capped by
    // the shorter of the two arrays.
    for (std::size_t i = 0; i < impacts; ++i) {
        const auto& impact = apply.impacts[i];
        if (impact.impactAddOnEnum == SkillImpactAddOnEnum::EMIMPACTA_NONE ||
            level >= impact.addOnVar.size())
            continue;
        fact.SkillImpacts[i].AddOn = impact.impactAddOnEnum;
        fact.SkillImpacts[i].AddOnVar = impact.addOnVar[level];
        counts = true;
    }
    const std::size_t specs = std::min<std::size_t>(apply.specs.size(), fact.SkillSpecs.size());
    for (std::size_t i = 0; i < specs; ++i) {
        const auto& spec = apply.specs[i];
        // Each special carries its own level table, which can be shorter than dataLevel, so the
        // level is checked again before it is used as an index.
        if (!AcceptsSpec(spec.specAddOnEnum, kinds) || level >= spec.spec.size())
            continue;
        const auto& values = spec.spec[level];
        auto& out = fact.SkillSpecs[i];
        out.Spec = spec.specAddOnEnum;
        out.SpecVar1 = values.var1;
        out.SpecVar2 = values.var2;
        out.SpecFlag = values.flag;
        out.SNativeID = values.nativeId;
        counts = true;
    }
    if (!counts)
        return std::nullopt;
    fact.SNativeID = skill.data;
    fact.Level = level;
    // The level's full life is the starting age; PrepareSkillFact may replace it.
    fact.Age = data.life;
    return fact;
}

std::optional<SkillFact> PrepareSkillFact(SkillFactKinds kinds,
                                          const ZOR::Mobile::GameModels::SNativeID& skillId,
                                          std::uint16_t level, std::uint16_t slot,
                                          std::size_t slotCount,
                                          ZOR::Mobile::Enumerators::CrowType casterCrow,
                                          std::uint32_t casterId, float age) {
    const auto* skill = FindSkillObject(skillId);
    if (!skill)
        return std::nullopt;
    auto fact =
        BuildSkillFact(*skill, level, kinds, static_cast<std::uint16_t>(casterCrow), casterId);
    // The slot comes from the server: one beyond the effect slots stores nothing.
    if (!fact || slot >= GameDefine::SkillFactSize || slot >= slotCount)
        return std::nullopt;
    // The record carries the id that was asked for, replacing the one copied from the definition.
    fact->SNativeID = skillId;
    // For a level life of 30, a character's age of -1 leaves 30 and an age of 12 gives 12, while a
    // monster given -1 stores -1. The exact comparison works because -1 is passed as a literal
    // marker, not computed.
    if (kinds == SkillFactKinds::Monster || age != -1)
        fact->Age = age;
    return fact;
}

void ReceiveHeldSkill(
    IActor& actor,
    const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse& m) {
    // The result is not used, so an effect the actor turns down passes without notice.
    if (m.SkillID.IsValidNativeID())
        actor.ReceiveSkillFact(m.SkillID, m.Level, m.SelectSlot, m.CasterCrow, m.CasterId, -1);
}

}  // namespace world
