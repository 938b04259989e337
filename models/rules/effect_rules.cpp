#include "models/rules/effect_rules.h"

#include <algorithm>

#include "models/rules/rule_math.h"

namespace ZOR::Mobile::GameModels {

using Enumerators::SkillEMTypesEnum;
using Enumerators::SkillImpactAddOnEnum;
using Enumerators::SkillSpecAddOnEnum;
using Enumerators::StateBlowEnum;

namespace {

// The engines keep their step's resistances in range themselves; Resistance's own sum throws.
Resistance AddSaturated(const Resistance& r, std::int32_t value) {
    const auto add = [value](std::uint8_t component) {
        return static_cast<std::uint8_t>(
            std::clamp<std::int64_t>(static_cast<std::int64_t>(component) + value, 0, 255));
    };
    Resistance sum;
    sum.Electric = add(r.Electric);
    sum.Fire = add(r.Fire);
    sum.Ice = add(r.Ice);
    sum.Poison = add(r.Poison);
    sum.Wind = add(r.Wind);
    return sum;
}

}  // namespace

bool EffectRules::ApplyMain(SkillEMTypesEnum type, float value, const ImpactSums& sums) {
    const std::int32_t whole = RuleMath::Int(value);
    switch (type) {
        case SkillEMTypesEnum::EMFOR_HP:
            sums.regenHP += value * sums.scale;
            return true;
        case SkillEMTypesEnum::EMFOR_MP:
            sums.regenMP += value * sums.scale;
            return true;
        case SkillEMTypesEnum::EMFOR_SP:
            sums.regenSP += value * sums.scale;
            return true;
        case SkillEMTypesEnum::EMFOR_DEFENSE:
        case SkillEMTypesEnum::EMFOR_VARDEFENSE:
            sums.defense = RuleMath::Add(sums.defense, whole);
            return true;
        case SkillEMTypesEnum::EMFOR_HITRATE:
            sums.sumHit = RuleMath::Add(sums.sumHit, whole);
            return true;
        case SkillEMTypesEnum::EMFOR_AVOIDRATE:
            sums.sumAvoid = RuleMath::Add(sums.sumAvoid, whole);
            return true;
        case SkillEMTypesEnum::EMFOR_VARAP:
            sums.regenHP += value * sums.scale;
            sums.regenMP += value * sums.scale;
            sums.regenSP += value * sums.scale;
            return true;
        case SkillEMTypesEnum::EMFOR_RESIST:
            sums.resistance = AddSaturated(sums.resistance, whole);
            return true;
        default:
            return false;
    }
}

bool EffectRules::ApplyImpact(const SkillFactImpacts& impact, const ImpactSums& sums) {
    const float value = impact.AddOnVar;
    const std::int32_t whole = RuleMath::Int(value);
    switch (impact.AddOn) {
        case SkillImpactAddOnEnum::EMIMPACTA_HITRATE:
            sums.sumHit = RuleMath::Add(sums.sumHit, whole);
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_AVOIDRATE:
            sums.sumAvoid = RuleMath::Add(sums.sumAvoid, whole);
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_DEFENSE:
            sums.defense = RuleMath::Add(sums.defense, whole);
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_VARHP:
            sums.regenHP += value * sums.scale;
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_VARMP:
            sums.regenMP += value * sums.scale;
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_VARSP:
            sums.regenSP += value * sums.scale;
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_VARAP:
            sums.regenHP += value * sums.scale;
            sums.regenMP += value * sums.scale;
            sums.regenSP += value * sums.scale;
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_DAMAGE_RATE:
            sums.damageRate += value;
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE:
            sums.defenseRate += value;
            return true;
        case SkillImpactAddOnEnum::EMIMPACTA_RESIST:
            sums.resistance = AddSaturated(sums.resistance, whole);
            return true;
        default:
            return false;
    }
}

bool EffectRules::ApplyBlow(StateBlowEnum kind, const StateBlow& blow, float ellapsedTime,
                            const BlowSums& sums) {
    switch (kind) {
        case StateBlowEnum::EMBLOW_NUMB:
            sums.stateMove += blow.stateVar1;
            sums.stateDelay += blow.stateVar2;
            return false;
        case StateBlowEnum::EMBLOW_STUN:
            sums.stateMove = 0.0f;
            sums.statePant = true;
            sums.stateStun = true;
            return false;
        case StateBlowEnum::EMBLOW_STONE:
            sums.stateMove += blow.stateVar1;
            sums.increaseHP += blow.stateVar2 * ellapsedTime;
            return false;
        case StateBlowEnum::EMBLOW_BURN:
        case StateBlowEnum::EMBLOW_POISON:
            sums.increaseHP += blow.stateVar2 * ellapsedTime;
            return false;
        case StateBlowEnum::EMBLOW_FROZEN:
            sums.stateMove += blow.stateVar1;
            sums.stateDamage += blow.stateVar2;
            return false;
        case StateBlowEnum::EMBLOW_MAD:
            sums.sumHit = 30;
            sums.sumAvoid = 30;
            sums.statePant = true;
            return false;
        case StateBlowEnum::EMBLOW_CURSE:
            sums.increaseHP += blow.stateVar2 * ellapsedTime;
            return true;
        default:
            return false;
    }
}

bool EffectRules::ApplySpec(const SkillFactSpecs& spec, const SpecSums& sums) {
    switch (spec.Spec) {
        case SkillSpecAddOnEnum::EMSPECA_NONBLOW:
            sums.holdBlow = spec.SpecFlag;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_MOVEVELO:
            sums.skillMove += spec.SpecVar1;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_INVISIBLE:
            sums.invisible = true;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_RECVISIBLE:
            sums.recVisible = true;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_ATTACKVELO:
            sums.attackVelocity -= spec.SpecVar1;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE:
            RuleMath::KeepLarger(sums.damageSpec.psyDamageReduce, spec.SpecVar1);
            return true;
        case SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REDUCE:
            RuleMath::KeepLarger(sums.damageSpec.magicDamageReduce, spec.SpecVar1);
            return true;
        case SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REFLECTION:
            RuleMath::KeepLarger(sums.damageSpec.psyDamageReflection,
                                 sums.damageSpec.psyDamageReflectionRate, spec.SpecVar1,
                                 spec.SpecVar2);
            return true;
        case SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REFLECTION:
            RuleMath::KeepLarger(sums.damageSpec.magicDamageReflection,
                                 sums.damageSpec.magicDamageReflectionRate, spec.SpecVar1,
                                 spec.SpecVar2);
            return true;
        case SkillSpecAddOnEnum::EMSPECA_STUN:
            sums.stateMove = 0.0f;
            sums.stateStun = true;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_DEFENSE_SKILL_ACTIVE:
            // The active flag is the caster's switch, not the effect's.
            sums.defenseSkill.skillID = spec.SNativeID;
            sums.defenseSkill.level = RuleMath::U16(spec.SpecFlag);
            sums.defenseSkill.fRate = spec.SpecVar1;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_CURSE:
            sums.curse = true;
            sums.curseDamage += spec.SpecVar1;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_CHANGE_ATTACK_RANGE:
            sums.skillAttackRange += spec.SpecVar1;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_PROHIBIT_POTION:
            sums.prohibitPotion = true;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_PROHIBIT_SKILL:
            sums.prohibitSkill = true;
            return true;
        case SkillSpecAddOnEnum::EMSPECA_IGNORE_DAMAGE:
            sums.ignoreDamage = true;
            return true;
        default:
            return false;
    }
}

// Flattened: the few live effects' impacts and specials are read in one body.
[[gnu::flatten]] void EffectRules::ApplySkillFacts(SkillFactSlots& facts, float ellapsedTime,
                                                   bool client, const ImpactSums& impactSums,
                                                   const SpecSums& specSums, OwnEffects& own) {
    facts.ForEachLive([&](SkillFact& fact) {
        fact.Age -= ellapsedTime;
        // The client ages effects but leaves their end to the server.
        if (fact.Age <= 0.0f && !client) {
            fact.Reset();
            return;
        }
        if (!ApplyMain(fact.EmType, fact.MVar, impactSums))
            own.Main(fact.EmType, fact.MVar);
        for (const SkillFactImpacts& impact : fact.SkillImpacts) {
            if (!ApplyImpact(impact, impactSums))
                own.Impact(impact);
        }
        own.BeforeSpecs();
        for (const SkillFactSpecs& spec : fact.SkillSpecs) {
            if (!ApplySpec(spec, specSums))
                own.Spec(spec);
        }
    });
}

EffectRules::BlowStep EffectRules::ApplyStateBlows(std::vector<StateBlow>& blows,
                                                   float ellapsedTime, bool client,
                                                   bool actsWhenEnded, const BlowSums& sums) {
    BlowStep step;
    for (StateBlow& blow : blows) {
        const StateBlowEnum kind = blow.blow;
        if (kind == StateBlowEnum::EMBLOW_NONE)
            continue;
        step.anyPresent = true;
        blow.age -= ellapsedTime;
        if (blow.age <= 0.0f && !client) {
            blow.blow = StateBlowEnum::EMBLOW_NONE;
            if (!actsWhenEnded)
                continue;
        }
        if (ApplyBlow(kind, blow, ellapsedTime, sums))
            step.curse = true;
    }
    return step;
}

}  // namespace ZOR::Mobile::GameModels
