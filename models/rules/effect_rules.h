#pragma once

#include <cstdint>
#include <vector>

#include "models/definitions/damage_spec.h"
#include "models/definitions/skill_fact_impacts.h"
#include "models/definitions/skill_fact_specs.h"
#include "models/enums/combat_enums.h"
#include "models/enums/skill_enums.h"
#include "models/rules/defense_skill.h"
#include "models/rules/rule_math.h"
#include "models/rules/skill_fact.h"
#include "models/rules/skill_fact_slots.h"
#include "models/rules/state_blow.h"
#include "models/shared/resistance.h"

namespace ZOR::Mobile::GameModels {

// The effect, state-blow and special-effect rules the character and monster engines share. Each
// engine points the sums at its own fields once per step.
struct EffectRules {
    // The engines keep their step's resistances in range themselves; Resistance's own sum throws.
    static Resistance AddSaturated(const Resistance& r, std::int32_t value);

    struct BlowSums {
        float& stateMove;
        float& stateDelay;
        float& stateDamage;
        float& increaseHP;
        std::int32_t& sumHit;
        std::int32_t& sumAvoid;
        bool& statePant;
        bool& stateStun;
    };
    // Applies one blow of the given kind; true for a curse, whose mana rule is the engine's.
    static bool ApplyBlow(Enumerators::StateBlowEnum kind, const StateBlow& blow,
                          float ellapsedTime, const BlowSums& sums);

    // Targets of the main effect and the impacts. The three regeneration targets take
    // value * scale: rates for a character (scale 1), carries for a monster (scale = step).
    struct ImpactSums {
        std::int32_t& sumHit;
        std::int32_t& sumAvoid;
        std::int32_t& defense;
        float& regenHP;
        float& regenMP;
        float& regenSP;
        float scale;
        float& damageRate;
        float& defenseRate;
        GameModels::Resistance& resistance;
    };
    // Apply a main effect or an impact both engines know; false for every other kind.
    static bool ApplyMain(Enumerators::SkillEMTypesEnum type, float value, const ImpactSums& sums);
    static bool ApplyImpact(const SkillFactImpacts& impact, const ImpactSums& sums);

    struct SpecSums {
        std::uint32_t& holdBlow;
        float& skillMove;
        bool& invisible;
        bool& recVisible;
        float& attackVelocity;
        GameModels::DamageSpec& damageSpec;
        float& stateMove;
        bool& stateStun;
        GameModels::DefenseSkill& defenseSkill;
        bool& curse;
        float& curseDamage;
        float& skillAttackRange;
        bool& prohibitPotion;
        bool& prohibitSkill;
        bool& ignoreDamage;
    };
    // Applies a special effect both engines know; false for every other kind.
    static bool ApplySpec(const SkillFactSpecs& spec, const SpecSums& sums);

    // The kinds only one engine knows, handed over when the shared rules know none. An engine
    // hides the members it needs; the walk below is a template over the engine's own type, so
    // every call is bound and inlined at compile time. Empty impacts and specials reach no one.
    struct OwnEffects {
        // Once per present effect, before its special effects.
        void BeforeSpecs() {}
        void Main(Enumerators::SkillEMTypesEnum /*type*/, float /*value*/) {}
        void Impact(const SkillFactImpacts& /*impact*/) {}
        void Spec(const SkillFactSpecs& /*spec*/) {}
    };
    // One step of the effect slots: a present effect ages; outside client mode one whose age has
    // run out is reset and contributes nothing; the others act, main effect, impacts, specials.
    template <typename Own>
    static void ApplySkillFacts(SkillFactSlots& facts, float ellapsedTime, bool client,
                                const ImpactSums& impactSums, const SpecSums& specSums, Own& own) {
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
                if (impact.AddOn != Enumerators::SkillImpactAddOnEnum::EMIMPACTA_NONE &&
                    !ApplyImpact(impact, impactSums))
                    own.Impact(impact);
            }
            own.BeforeSpecs();
            for (const SkillFactSpecs& spec : fact.SkillSpecs) {
                if (spec.Spec != Enumerators::SkillSpecAddOnEnum::EMSPECA_NULL &&
                    !ApplySpec(spec, specSums))
                    own.Spec(spec);
            }
        });
    }

    struct BlowStep {
        bool anyPresent = false;
        bool curse = false;
    };
    // One step of the blow slots: a present blow ages; outside client mode one whose age has run
    // out is disabled, and still acts in that step only when actsWhenEnded.
    static BlowStep ApplyStateBlows(std::vector<StateBlow>& blows, float ellapsedTime, bool client,
                                    bool actsWhenEnded, const BlowSums& sums);
};

// The rules are read once per effect of every engine in every step: inline, so that each
// engine's walk binds them to its own fields.
inline bool EffectRules::ApplyMain(Enumerators::SkillEMTypesEnum type, float value,
                                   const ImpactSums& sums) {
    const std::int32_t whole = RuleMath::Int(value);
    switch (type) {
        case Enumerators::SkillEMTypesEnum::EMFOR_HP:
            sums.regenHP += value * sums.scale;
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_MP:
            sums.regenMP += value * sums.scale;
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_SP:
            sums.regenSP += value * sums.scale;
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_DEFENSE:
        case Enumerators::SkillEMTypesEnum::EMFOR_VARDEFENSE:
            sums.defense = RuleMath::Add(sums.defense, whole);
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_HITRATE:
            sums.sumHit = RuleMath::Add(sums.sumHit, whole);
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_AVOIDRATE:
            sums.sumAvoid = RuleMath::Add(sums.sumAvoid, whole);
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_VARAP:
            sums.regenHP += value * sums.scale;
            sums.regenMP += value * sums.scale;
            sums.regenSP += value * sums.scale;
            return true;
        case Enumerators::SkillEMTypesEnum::EMFOR_RESIST:
            sums.resistance = AddSaturated(sums.resistance, whole);
            return true;
        default:
            return false;
    }
}

inline bool EffectRules::ApplyImpact(const SkillFactImpacts& impact, const ImpactSums& sums) {
    const float value = impact.AddOnVar;
    const std::int32_t whole = RuleMath::Int(value);
    switch (impact.AddOn) {
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_HITRATE:
            sums.sumHit = RuleMath::Add(sums.sumHit, whole);
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_AVOIDRATE:
            sums.sumAvoid = RuleMath::Add(sums.sumAvoid, whole);
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_DEFENSE:
            sums.defense = RuleMath::Add(sums.defense, whole);
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_VARHP:
            sums.regenHP += value * sums.scale;
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_VARMP:
            sums.regenMP += value * sums.scale;
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_VARSP:
            sums.regenSP += value * sums.scale;
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_VARAP:
            sums.regenHP += value * sums.scale;
            sums.regenMP += value * sums.scale;
            sums.regenSP += value * sums.scale;
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_DAMAGE_RATE:
            sums.damageRate += value;
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE:
            sums.defenseRate += value;
            return true;
        case Enumerators::SkillImpactAddOnEnum::EMIMPACTA_RESIST:
            sums.resistance = AddSaturated(sums.resistance, whole);
            return true;
        default:
            return false;
    }
}

inline bool EffectRules::ApplyBlow(Enumerators::StateBlowEnum kind, const StateBlow& blow,
                                   float ellapsedTime, const BlowSums& sums) {
    switch (kind) {
        case Enumerators::StateBlowEnum::EMBLOW_NUMB:
            sums.stateMove += blow.stateVar1;
            sums.stateDelay += blow.stateVar2;
            return false;
        case Enumerators::StateBlowEnum::EMBLOW_STUN:
            sums.stateMove = 0.0f;
            sums.statePant = true;
            sums.stateStun = true;
            return false;
        case Enumerators::StateBlowEnum::EMBLOW_STONE:
            sums.stateMove += blow.stateVar1;
            sums.increaseHP += blow.stateVar2 * ellapsedTime;
            return false;
        case Enumerators::StateBlowEnum::EMBLOW_BURN:
        case Enumerators::StateBlowEnum::EMBLOW_POISON:
            sums.increaseHP += blow.stateVar2 * ellapsedTime;
            return false;
        case Enumerators::StateBlowEnum::EMBLOW_FROZEN:
            sums.stateMove += blow.stateVar1;
            sums.stateDamage += blow.stateVar2;
            return false;
        case Enumerators::StateBlowEnum::EMBLOW_MAD:
            sums.sumHit = 30;
            sums.sumAvoid = 30;
            sums.statePant = true;
            return false;
        case Enumerators::StateBlowEnum::EMBLOW_CURSE:
            sums.increaseHP += blow.stateVar2 * ellapsedTime;
            return true;
        default:
            return false;
    }
}

inline bool EffectRules::ApplySpec(const SkillFactSpecs& spec, const SpecSums& sums) {
    switch (spec.Spec) {
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_NONBLOW:
            sums.holdBlow = spec.SpecFlag;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_MOVEVELO:
            sums.skillMove += spec.SpecVar1;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_INVISIBLE:
            sums.invisible = true;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_RECVISIBLE:
            sums.recVisible = true;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_ATTACKVELO:
            sums.attackVelocity -= spec.SpecVar1;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE:
            RuleMath::KeepLarger(sums.damageSpec.psyDamageReduce, spec.SpecVar1);
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REDUCE:
            RuleMath::KeepLarger(sums.damageSpec.magicDamageReduce, spec.SpecVar1);
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REFLECTION:
            RuleMath::KeepLarger(sums.damageSpec.psyDamageReflection,
                                 sums.damageSpec.psyDamageReflectionRate, spec.SpecVar1,
                                 spec.SpecVar2);
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REFLECTION:
            RuleMath::KeepLarger(sums.damageSpec.magicDamageReflection,
                                 sums.damageSpec.magicDamageReflectionRate, spec.SpecVar1,
                                 spec.SpecVar2);
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_STUN:
            sums.stateMove = 0.0f;
            sums.stateStun = true;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_DEFENSE_SKILL_ACTIVE:
            // The active flag is the caster's switch, not the effect's.
            sums.defenseSkill.skillID = spec.SNativeID;
            sums.defenseSkill.level = RuleMath::U16(spec.SpecFlag);
            sums.defenseSkill.fRate = spec.SpecVar1;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_CURSE:
            sums.curse = true;
            sums.curseDamage += spec.SpecVar1;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_CHANGE_ATTACK_RANGE:
            sums.skillAttackRange += spec.SpecVar1;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_PROHIBIT_POTION:
            sums.prohibitPotion = true;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_PROHIBIT_SKILL:
            sums.prohibitSkill = true;
            return true;
        case Enumerators::SkillSpecAddOnEnum::EMSPECA_IGNORE_DAMAGE:
            sums.ignoreDamage = true;
            return true;
        default:
            return false;
    }
}

inline EffectRules::BlowStep EffectRules::ApplyStateBlows(std::vector<StateBlow>& blows,
                                                          float ellapsedTime, bool client,
                                                          bool actsWhenEnded,
                                                          const BlowSums& sums) {
    BlowStep step;
    for (StateBlow& blow : blows) {
        const Enumerators::StateBlowEnum kind = blow.blow;
        if (kind == Enumerators::StateBlowEnum::EMBLOW_NONE)
            continue;
        step.anyPresent = true;
        blow.age -= ellapsedTime;
        if (blow.age <= 0.0f && !client) {
            blow.blow = Enumerators::StateBlowEnum::EMBLOW_NONE;
            if (!actsWhenEnded)
                continue;
        }
        if (ApplyBlow(kind, blow, ellapsedTime, sums))
            step.curse = true;
    }
    return step;
}

}  // namespace ZOR::Mobile::GameModels
