/*
 * Advances the character by one time step. UpdateData first returns the working sums to their base
 * values, then lets skill facts, blows and the active quest item add to them, and finally derives
 * gauge maxima, attack, defence and damage before regenerating the gauges. Because the sums are
 * rebuilt each step, an effect stops counting as soon as it is no longer applied. The quest item
 * effect is stored by RECEIVE_QITEMFACT and counted down by UPDATE_QITEMFACT; UpdateData only
 * reads it.
 */
#include "models/rules/char_logic.h"

#include "models/rules/effect_rules.h"

namespace ZOR::Mobile::GameModels {

// Per-step update.

void CharLogic::UpdateSkillDelay(float ellapsedTime) {
    // All delays are lowered first and the finished ones removed afterwards, so the list is not
    // altered while it is walked. An entry with 0.5 left is gone after a step of 0.5.
    for (SkillDelayModel& delay : MapSkillDelay)
        delay.Delay -= ellapsedTime;
    std::erase_if(MapSkillDelay, [](const SkillDelayModel& delay) { return delay.Delay <= 0.0f; });
}

void CharLogic::UpdateMaxPoint(float conftPointRate) {
    const PlayerConstant& c = CharConst;
    // Flat parts are summed before the rates apply. With 2.0 per stat point, 50 points, 30 from
    // items and 20 from passives the base is 150; a passive rate and an effect rate of 0.25 each
    // make it 225. The two rates add up rather than multiply each other.
    const auto maximum = [&](float perStat, std::uint16_t stat, std::int32_t item,
                             std::int32_t passive, float passiveRate, float effectRate) {
        const std::uint16_t base =
            RuleMath::U16(RuleMath::Int(perStat * static_cast<float>(stat) +
                                        static_cast<float>(item) + static_cast<float>(passive)));
        return RuleMath::U16(RuleMath::Int((1.0f + passiveRate + effectRate) *
                                           static_cast<float>(base) * conftPointRate));
    };
    DTM::CharData& data = *CharData;
    data.SHP.Max =
        maximum(c.HP_Str, SumStats.Str, SumItem.HP, SumPassive.hP, SumPassive.hPRate, HPRate);
    // Limit() follows each new maximum, since a maximum can shrink when an effect or item bonus
    // goes away.
    data.SHP.Limit();
    data.SMP.Max =
        maximum(c.MP_Spi, SumStats.Spi, SumItem.MP, SumPassive.mP, SumPassive.mPRate, MPRate);
    data.SMP.Limit();
    data.SSP.Max =
        maximum(c.SP_Sta, SumStats.Sta, SumItem.SP, SumPassive.sP, SumPassive.sPRate, SPRate);
    data.SSP.Limit();
}

// Moves a gauge by a fractional amount. Only whole points fit into Min, so the fraction is carried
// in fElpVar to the next step. With Min 100, a carry of 0.5 and a change of 0.75, t is 1.25: Min
// becomes 101 and 0.25 is carried.
void CharLogic::UpdatePoint(PAData& sPoint, float& fElpVar, float fVar, std::uint16_t wLowLmt) {
    const float t = fElpVar + fVar;
    // Clamping before the cast keeps a large gain or loss from wrapping around in 16 bits.
    std::int32_t next = std::clamp(RuleMath::Int(t + static_cast<float>(sPoint.Min)), 0, 65535);
    next = std::max<std::int32_t>(next, wLowLmt);
    sPoint.Min = static_cast<std::uint16_t>(next);
    fElpVar = RuleMath::Fraction(t);
    sPoint.Limit();
}

// An index outside the list is ignored, which also covers the empty list left by CleanUp.
void CharLogic::DISABLESKEFF(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= SkillFact.size())
        return;
    SkillFact[static_cast<std::size_t>(index)].Reset();
}

void CharLogic::DISABLEBLOW(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= StateBlows.size())
        return;
    StateBlows[static_cast<std::size_t>(index)].blow = Enumerators::StateBlowEnum::EMBLOW_NONE;
}

// The order of the phases matters: base values, then effects, then results. A value reset after
// the effects have run would lose their contributions, and a result computed before them would
// miss them.
void CharLogic::UpdateData(float ellapsedTime, float conftPointRate, bool client) {
    using namespace Enumerators;
    UpdateSkillDelay(ellapsedTime);

    // The base values stay untouched, and this step's effects work on the copies.
    DefenseSkill = Defense;
    DamageSkill = Damage;
    SumHit = Hit;
    SumAvoid = Avoid;
    StateBlow = false;
    StateMove = 1.0f;
    StateDelay = 1.0f;
    StateDamage = 1.0f;
    SumPierce = SumPassive.pierce;
    SumTargetRange = SumPassive.targetRange;
    IsStatePant = false;
    IsStateStun = false;
    IsInvisible = false;
    IsRecInvisible = false;
    SkillMove = SumPassive.moveVelocity;
    DamageRate = SumPassive.damageRate + 1.0f;
    DefenseRate = SumPassive.defenseRate + 1.0f;
    SumResistanceSkill = SumResistance;

    DamageSpec = SumPassive.damageSpec.value_or(GameModels::DamageSpec());

    // The defence skill lasts only until the next update.
    SDefenseSkill.Reset();
    AttackVelocity = 0.0f;
    SkillDelay = 0.0f;
    EXPRate = 1.0f;
    GenRate = 1.0f;
    // Effects change these local rates, not the members, so a regeneration bonus does not pile up
    // from step to step.
    float rateHP = IncreaseRateHP;
    float rateMP = IncreaseRateMP;
    float rateSP = IncreaseRateSP;
    HPRate = 0.0f;
    MPRate = 0.0f;
    SPRate = 0.0f;
    SumSkillAttackRange = 0.0f;
    SumSkillApplyRange = 0.0f;
    SummonTime = 0;
    IsIgnoreDamage = false;
    IsSafeZone = false;
    IsProhibitPotion = false;
    IsProhibitSkill = false;
    IsCurse = false;
    CurseDamage = 0.0f;
    // Signed totals let penalties outweigh bonuses here; they are added to the record's attack
    // values only after all effects have run.
    std::int32_t pa = 0;
    std::int32_t sa = 0;
    std::int32_t ma = 0;
    const EffectRules::ImpactSums impactSums{
        SumHit, SumAvoid, DefenseSkill, rateHP,      rateMP,
        rateSP, 1.0f,     DamageRate,   DefenseRate, SumResistanceSkill};
    const EffectRules::SpecSums specSums{
        HoldBlow,    SkillMove,           IsInvisible,      IsRecInvisible,  AttackVelocity,
        DamageSpec,  StateMove,           IsStateStun,      SDefenseSkill,   IsCurse,
        CurseDamage, SumSkillAttackRange, IsProhibitPotion, IsProhibitSkill, IsIgnoreDamage};
    const EffectRules::BlowSums blowSums{StateMove, StateDelay, StateDamage, IncreaseHP,
                                         SumHit,    SumAvoid,   IsStatePant, IsStateStun};

    // The kinds only the character engine knows.
    struct CharEffects : EffectRules::OwnEffects {
        CharEffects(CharLogic& engine, std::int32_t& pa, std::int32_t& sa, std::int32_t& ma)
            : e_(engine), pa_(pa), sa_(sa), ma_(ma) {}

        void Main(SkillEMTypesEnum type, float v) {
            const std::int32_t i = RuleMath::Int(v);
            switch (type) {
                case SkillEMTypesEnum::EMFOR_VARDAMAGE:
                    e_.DamageSkill.VarParam(i);
                    break;
                case SkillEMTypesEnum::EMFOR_PA:
                    pa_ = RuleMath::Add(pa_, i);
                    break;
                case SkillEMTypesEnum::EMFOR_SA:
                    sa_ = RuleMath::Add(sa_, i);
                    break;
                case SkillEMTypesEnum::EMFOR_MA:
                    ma_ = RuleMath::Add(ma_, i);
                    break;
                // The whole part only, unlike the impact rates below.
                case SkillEMTypesEnum::EMFOR_HP_RATE:
                    // A value of 0.5 adds nothing here, whereas the same value arriving as an
                    // impact adds 0.5.
                    e_.HPRate += static_cast<float>(i);
                    break;
                case SkillEMTypesEnum::EMFOR_MP_RATE:
                    e_.MPRate += static_cast<float>(i);
                    break;
                case SkillEMTypesEnum::EMFOR_SP_RATE:
                    e_.SPRate += static_cast<float>(i);
                    break;
                case SkillEMTypesEnum::EMFOR_SUMMONTIME:
                    e_.SummonTime = RuleMath::Add(e_.SummonTime, i);
                    break;
                default:
                    break;
            }
        }

        // Rates keep their fraction here, while damage and the attack totals take the whole
        // number. Kinds not listed are ignored.
        void Impact(const SkillFactImpacts& impact) {
            const float av = impact.AddOnVar;
            const std::int32_t ai = RuleMath::Int(av);
            switch (impact.AddOn) {
                case SkillImpactAddOnEnum::EMIMPACTA_DAMAGE:
                    e_.DamageSkill.VarParam(ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_PA:
                    pa_ = RuleMath::Add(pa_, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_SA:
                    sa_ = RuleMath::Add(sa_, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_MA:
                    ma_ = RuleMath::Add(ma_, ai);
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_HP_RATE:
                    e_.HPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_MP_RATE:
                    e_.MPRate += av;
                    break;
                case SkillImpactAddOnEnum::EMIMPACTA_SP_RATE:
                    e_.SPRate += av;
                    break;
                default:
                    break;
            }
        }

        void Spec(const SkillFactSpecs& spec) {
            switch (spec.Spec) {
                case SkillSpecAddOnEnum::EMSPECA_PIERCE:
                    e_.SumPierce = RuleMath::Add(e_.SumPierce, RuleMath::Int(spec.SpecVar1));
                    break;
                case SkillSpecAddOnEnum::EMSPECA_TARRANGE:
                    e_.SumTargetRange += spec.SpecVar1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_SKILLDELAY:
                    e_.SkillDelay += spec.SpecVar1;
                    break;
                case SkillSpecAddOnEnum::EMSPECA_CHANGE_APPLY_RANGE:
                    e_.SumSkillApplyRange += spec.SpecVar1;
                    break;
                default:
                    break;
            }
        }

    private:
        CharLogic& e_;
        std::int32_t& pa_;
        std::int32_t& sa_;
        std::int32_t& ma_;
    } own(*this, pa, sa, ma);
    // This must come before UpdateMaxPoint, because HPRate, MPRate and SPRate are collected here
    // and read there.
    EffectRules::ApplySkillFacts(SkillFact, ellapsedTime, client, impactSums, specSums, own);

    // A blow ended here still acts in this step.
    const EffectRules::BlowStep blows =
        EffectRules::ApplyStateBlows(StateBlows, ellapsedTime, client, true, blowSums);
    StateBlow = blows.anyPresent;
    // A curse also stops mana regeneration until the next recomputation.
    if (blows.curse)
        IncreaseRateMP = 0.0f;

    if (ItemQuestionFact.IsActive()) {
        // The parameters are percentages: 30 becomes 0.3, which lifts an EXPRate of 1.0 to 1.3.
        const float p1 = static_cast<float>(ItemQuestionFact.Param1) / 100.0f;
        const float p2 = static_cast<float>(ItemQuestionFact.Param2) / 100.0f;
        switch (ItemQuestionFact.Type) {
            case ItemQuestionTypeEnum::QUESTION_SPEED_UP:
            case ItemQuestionTypeEnum::QUESTION_SPEED_UP_M:
                SkillMove += p1;
                break;
            case ItemQuestionTypeEnum::QUESTION_CRAZY:
            case ItemQuestionTypeEnum::QUESTION_MADNESS:
                SkillMove += p1;
                AttackVelocity += p2;
                break;
            case ItemQuestionTypeEnum::QUESTION_ATTACK_UP:
            case ItemQuestionTypeEnum::QUESTION_ATTACK_UP_M:
                DamageRate += p1;
                break;
            case ItemQuestionTypeEnum::QUESTION_EXP_UP:
                EXPRate += p1;
                break;
            case ItemQuestionTypeEnum::QUESTION_LUCKY:
                GenRate += p1;
                break;
            default:
                break;
        }
    }

    UpdateMaxPoint(conftPointRate);

    const DTM::CharData& data = *CharData;
    // The sum is formed in 64 bits and only then reduced to 16, so a large effect total cannot
    // overflow on the way.
    SumPA = RuleMath::U16(static_cast<std::int64_t>(data.PA()) + pa);
    SumSA = RuleMath::U16(static_cast<std::int64_t>(data.SA()) + sa);
    SumMA = RuleMath::U16(static_cast<std::int64_t>(data.MA()) + ma);

    // The rate is applied to the defence that already includes the effects: 40 at a rate of 1.5
    // gives 60.
    DefenseSkill = RuleMath::Int(DefenseRate * static_cast<float>(DefenseSkill));
    if (DefenseSkill < 0)
        DefenseSkill = 1;

    // AttackVelocity was reset to 0, so its base comes from StateMove, which starts each step at
    // 1. StateDelay already carries its own base of 1.
    AttackVelocity += StateMove + SumPassive.attackVelocity;
    StateDelay += SkillDelay + SumPassive.skillDelay;
    SumAttackRange = AttackRange;

    // With no mana rate, a positive fraction carried from earlier steps is dropped so that it
    // cannot still turn into a point. A negative carry is kept.
    if (IncreaseRateMP == 0.0f && IncreaseMP > 0.0f)
        IncreaseMP = 0.0f;

    // Skill and item damage are added first, then the attack value enters, and the rate scales the
    // result. SumSA and SumPA must therefore be final by now; long range arms use the former,
    // everything else the latter.
    DamagePhysics = PAData(RuleMath::U16(DamageSkill.Min + SumItem.Damage.Min),
                           RuleMath::U16(DamageSkill.Max + SumItem.Damage.Max));
    DamagePhysics.VarParam(ISLONGRANGE_ARMS() ? SumSA : SumPA);
    DamagePhysics.Min =
        RuleMath::U16(RuleMath::Int(DamageRate * static_cast<float>(DamagePhysics.Min)));
    DamagePhysics.Max =
        RuleMath::U16(RuleMath::Int(DamageRate * static_cast<float>(DamagePhysics.Max)));

    const DefaultCharSet& constants = GameLogicConst();
    DTM::CharData& gauges = *CharData;
    // The rate share of the maximum, the constant and the item bonus form an amount per unit of
    // time. With a rate of 0.01, Max 500, a constant of 1 and an item bonus of 2 that is 8, so a
    // step of 0.25 adds 2 points. The lower limit of 1 keeps a negative rate from bringing HP to 0
    // here, while the other two gauges may reach 0.
    UpdatePoint(
        gauges.SHP, IncreaseHP,
        (rateHP * static_cast<float>(gauges.SHP.Max) + constants.HPIncrease + SumItem.IncreaseHP) *
            ellapsedTime,
        1);
    UpdatePoint(
        gauges.SMP, IncreaseMP,
        (rateMP * static_cast<float>(gauges.SMP.Max) + constants.MPIncrease + SumItem.IncreaseMP) *
            ellapsedTime,
        0);
    UpdatePoint(
        gauges.SSP, IncreaseSP,
        (rateSP * static_cast<float>(gauges.SSP.Max) + constants.SPIncrease + SumItem.IncreaseSP) *
            ellapsedTime,
        0);
}

// Returns false when the item is unknown, is not a question item or has no question type. The
// listed kinds are stored as the one active effect and replace a running one together with its
// remaining time. Other kinds return true but store nothing.
bool CharLogic::RECEIVE_QITEMFACT(const GameModels::SNativeID& itemID, bool mobGen) {
    using Enumerators::ItemQuestionTypeEnum;
    const IItem* item = GetItemData(itemID);
    if (!item || item->GetType() != Enumerators::ItemTypeEnum::QuestionItem)
        return false;
    const Item::ItemQuestion question = item->GetItemQuestion();
    switch (question.type) {
        case ItemQuestionTypeEnum::QUESTION_NONE:
            return false;
        case ItemQuestionTypeEnum::QUESTION_SPEED_UP:
        case ItemQuestionTypeEnum::QUESTION_CRAZY:
        case ItemQuestionTypeEnum::QUESTION_ATTACK_UP:
        case ItemQuestionTypeEnum::QUESTION_EXP_UP:
        case ItemQuestionTypeEnum::QUESTION_LUCKY:
        case ItemQuestionTypeEnum::QUESTION_SPEED_UP_M:
        case ItemQuestionTypeEnum::QUESTION_MADNESS:
        case ItemQuestionTypeEnum::QUESTION_ATTACK_UP_M:
            ItemQuestionFact.Type = question.type;
            ItemQuestionFact.Time = question.time;
            ItemQuestionFact.Param1 = question.param1;
            ItemQuestionFact.Param2 = question.param2;
            ItemQuestionFact.MobGen = mobGen;
            return true;
        default:
            return true;
    }
}

// False is returned only in the step in which the effect runs out, so the caller can react to its
// end; with no active effect the answer is true. With Time 1.0 and steps of 0.5, the first call
// returns true and the second resets the effect and returns false.
bool CharLogic::UPDATE_QITEMFACT(float ellapsedTime) {
    if (!ItemQuestionFact.IsActive())
        return true;
    ItemQuestionFact.Time -= ellapsedTime;
    if (ItemQuestionFact.Time <= 0.0f) {
        ItemQuestionFact.Reset();
        return false;
    }
    return true;
}

}  // namespace ZOR::Mobile::GameModels
