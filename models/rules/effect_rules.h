#pragma once

#include <cstdint>
#include <vector>

#include "models/definitions/damage_spec.h"
#include "models/definitions/skill_fact_impacts.h"
#include "models/definitions/skill_fact_specs.h"
#include "models/enums/combat_enums.h"
#include "models/enums/skill_enums.h"
#include "models/rules/defense_skill.h"
#include "models/rules/skill_fact.h"
#include "models/rules/skill_fact_slots.h"
#include "models/rules/state_blow.h"
#include "models/shared/resistance.h"

namespace ZOR::Mobile::GameModels {

// The effect, state-blow and special-effect rules the character and monster engines share. Each
// engine points the sums at its own fields once per step.
struct EffectRules {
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

    // The kinds only one engine knows, handed over when the shared rules know none.
    struct OwnEffects {
        virtual ~OwnEffects() = default;
        // Once per present effect, before its special effects.
        virtual void BeforeSpecs() {}
        virtual void Main(Enumerators::SkillEMTypesEnum /*type*/, float /*value*/) {}
        virtual void Impact(const SkillFactImpacts& /*impact*/) {}
        virtual void Spec(const SkillFactSpecs& /*spec*/) {}
    };
    // One step of the effect slots: a present effect ages; outside client mode one whose age has
    // run out is reset and contributes nothing; the others act, main effect, impacts, specials.
    static void ApplySkillFacts(SkillFactSlots& facts, float ellapsedTime, bool client,
                                const ImpactSums& impactSums, const SpecSums& specSums,
                                OwnEffects& own);

    struct BlowStep {
        bool anyPresent = false;
        bool curse = false;
    };
    // One step of the blow slots: a present blow ages; outside client mode one whose age has run
    // out is disabled, and still acts in that step only when actsWhenEnded.
    static BlowStep ApplyStateBlows(std::vector<StateBlow>& blows, float ellapsedTime, bool client,
                                    bool actsWhenEnded, const BlowSums& sums);
};

}  // namespace ZOR::Mobile::GameModels
