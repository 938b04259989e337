/*
 * Runs a monster's combat state from its Crow definition. InstantiateData sizes the effect and
 * blow slots, InitializeData then fills in id, HP and MP, and UpdateData rebuilds the sums from
 * the definition at each step before effects, blows and regeneration act on them. The force
 * getters combine the damage sum left by the last step with the current attack. CrowData must be
 * set before InitializeData or UpdateData, which otherwise throw.
 */
#include "models/rules/mob_logic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "models/constants/game_define.h"
#include "models/rules/effect_rules.h"
#include "models/rules/rule_math.h"

namespace ZOR::Mobile::GameModels {

using namespace Enumerators;

namespace {
// Share of the maximum regained per unit of ellapsedTime: 1000 HP at 0.003 gives 3.
constexpr float kHpRegenRate = 0.003f;
constexpr float kMpRegenRate = 0.003f;
constexpr float kSpRegenRate = 0.5f;
}  // namespace

const Crow& MobLogic::Definition() const {
    if (!CrowData)
        throw std::logic_error("MobLogic: CrowData = NULL");
    return *CrowData;
}

const CrowAttack& MobLogic::CurrentAttack() const {
    const auto& attacks = Definition().CrowAttack;
    // The index comes from the server; a bad one is an error, not a stray read.
    if (AttackType >= attacks.size()) {
        throw std::out_of_range("MobLogic: AttackType outside CrowAttack");
    }
    return attacks[AttackType];
}

// Rates start at 1 because they are multiplied or shifted from normal, sums at 0. The current
// points are zeroed too, so a monster has no HP until InitializeData runs.
void MobLogic::ResetSums() {
    HoldBlow = 0;
    StateMove = 1.0f;
    StateDamage = 1.0f;
    StateDelay = 1.0f;
    SumPierce = 0;
    SumTargetRange = 0.0f;
    DXDamage = 0;
    SumDefense = 0;
    SumHit = 0;
    SumAvoid = 0;
    AttackVelocity = 0.0f;
    SkillMove = 0.0f;
    BRecVisible = false;
    BInvisible = false;
    BStateStun = false;
    BStatePant = false;
    DamageRate = 1.0f;
    DefenseRate = 1.0f;
    AttackType = 0;
    NowHP = 0;
    NowMP = 0;
    NowSP = 0;
    ActiveSkillLevel = 0;
    IncreaseHP = 0.0f;
    IncreaseMP = 0.0f;
    IncreaseSP = 0.0f;
    SumSkillAttackRange = 0.0f;
    SumSkillApplyRange = 0.0f;
    CurseDamage = 0.0f;
    BCurse = false;
    BProhibitSkill = false;
    BProhibitPotion = false;
}

void MobLogic::InstantiateData() {
    ResetSums();
    ActiveSkillID.Reset();
    BBlockBackDamage = false;
    BIgnoreDamage = false;
    BlockBackDamage = 0.0f;
    ActionDelay.assign(Constants::GameDefine::CrowMaxAttack, 0.0f);
    SkillFact.assign(Constants::GameDefine::SkillFactSize, GameModels::SkillFact());
    StateBlows.assign(Constants::GameDefine::BlowMultiSize, GameModels::StateBlow());
    DamageSpec = GameModels::DamageSpec();
    DefenseSkill.Reset();
    SumResistance = Resistance();
}

// Must follow InstantiateData or ResetData, since both zero the points set here. SP is not filled:
// after a reset it starts at 0 and grows through regeneration.
bool MobLogic::InitializeData() {
    const Crow& crow = Definition();
    SNativeID = crow.Data;
    NowHP = crow.Hp;
    NowMP = crow.Mp;
    return true;
}

// Empties the slots in place, so the vectors keep the sizes InstantiateData gave them and slot
// indexes stay valid.
void MobLogic::ResetData() {
    std::fill(ActionDelay.begin(), ActionDelay.end(), 0.0f);
    for (auto& fact : SkillFact)
        fact.Reset();
    for (auto& blow : StateBlows)
        blow.Reset();
    ResetSums();
    ActiveSkillID.Reset();
    DamageSpec.Reset();
    DefenseSkill.Reset();
    SumResistance = Resistance();
}

// Unlike ResetData this drops the blow and delay slots, so InstantiateData has to run again before
// they can be used.
void MobLogic::CleanUp() {
    ActionDelay.clear();
    for (auto& fact : SkillFact)
        fact.Reset();
    StateBlows.clear();
    ActiveSkillID.Reset();
    DamageSpec.Reset();
    ResetSums();
}

void MobLogic::UpdatePoint(std::uint16_t& nowP, float& fElpVar, std::uint16_t maxP, float fVar,
                           std::uint16_t wLowLmt) {
    const float t = fElpVar + fVar;
    fElpVar = RuleMath::Fraction(t);
    std::int32_t next = std::clamp(RuleMath::Int(t + static_cast<float>(nowP)), 0, 65535);
    next = std::max<std::int32_t>(next, wLowLmt);
    nowP = static_cast<std::uint16_t>(std::min<std::int32_t>(next, maxP));
}

// The definition is fetched first, so a missing one throws before any sum has changed.
void MobLogic::UpdateData(float ellapsedTime, bool isClient) {
    const Crow& crow = Definition();

    // 1. Base values of the step.
    SumHit = crow.HitRate;
    SumAvoid = crow.AvoidRate;
    SumDefense = crow.Defense;
    SumResistance = crow.Resistance;
    AttackVelocity = 0.0f;
    SkillMove = 0.0f;
    DXDamage = 0;
    SumPierce = 0;
    SumTargetRange = 0.0f;
    SumSkillAttackRange = 0.0f;
    SumSkillApplyRange = 0.0f;
    CurseDamage = 0.0f;
    StateMove = 1.0f;
    StateDamage = 1.0f;
    StateDelay = 1.0f;
    DamageRate = 1.0f;
    DefenseRate = 1.0f;
    DamageSpec.Reset();
    BRecVisible = false;
    BInvisible = false;
    BStateStun = false;
    BStatePant = false;
    BIgnoreDamage = false;
    BCurse = false;
    BProhibitSkill = false;
    BProhibitPotion = false;
    DefenseSkill.Reset();
    float mpRate = kMpRegenRate;
    // The regeneration targets are the carries themselves, which outlive the step, hence the scale
    // of ellapsedTime: an effect of 10 in a step of 0.1 adds 1 to IncreaseHP, and UpdatePoint pays
    // it out below.
    const EffectRules::ImpactSums impactSums{SumHit,      SumAvoid,     SumDefense,   IncreaseHP,
                                             IncreaseMP,  IncreaseSP,   ellapsedTime, DamageRate,
                                             DefenseRate, SumResistance};
    // Filled by position: swapping two references of the same type still compiles, so keep the
    // order of the struct's members.
    const EffectRules::SpecSums specSums{
        HoldBlow,    SkillMove,           BInvisible,      BRecVisible,    AttackVelocity,
        DamageSpec,  StateMove,           BStateStun,      DefenseSkill,   BCurse,
        CurseDamage, SumSkillAttackRange, BProhibitPotion, BProhibitSkill, BIgnoreDamage};
    const EffectRules::BlowSums blowSums{StateMove, StateDelay, StateDamage, IncreaseHP,
                                         SumHit,    SumAvoid,   BStatePant,  BStateStun};

    // 2. Skill effects; the monster engine adds only the damage kinds.
    struct MobEffects : EffectRules::OwnEffects {
        explicit MobEffects(MobLogic& engine) : e_(engine) {}
        void Main(SkillEMTypesEnum type, float value) {
            if (type == SkillEMTypesEnum::EMFOR_VARDAMAGE)
                e_.DXDamage = RuleMath::Add(e_.DXDamage, RuleMath::Int(value));
        }
        void Impact(const SkillFactImpacts& impact) {
            if (impact.AddOn == SkillImpactAddOnEnum::EMIMPACTA_DAMAGE)
                e_.DXDamage = RuleMath::Add(e_.DXDamage, RuleMath::Int(impact.AddOnVar));
        }
        // Only the last present effect's shield counts.
        void BeforeSpecs() { e_.HoldBlow = 0; }

    private:
        MobLogic& e_;
    } own(*this);
    // Has to run before the blows: EMBLOW_MAD sets hit and avoid to 30, and effects applied
    // afterwards would add on top of that.
    EffectRules::ApplySkillFacts(SkillFact, ellapsedTime, isClient, impactSums, specSums, own);

    // 3. State blows; one ended here no longer acts.
    if (EffectRules::ApplyStateBlows(StateBlows, ellapsedTime, isClient, false, blowSums).curse)
        mpRate = 0.0f;

    // 4.-6.
    AttackVelocity += StateMove;
    if (crow.Invisible)
        BInvisible = true;
    if (crow.DetectInvisible)
        BRecVisible = true;
    // The rate comes after all flat additions and so scales them too: base 40 plus 10 at rate 1.5
    // gives 75.
    SumDefense = RuleMath::Int(DefenseRate * static_cast<float>(SumDefense));
    if (SumDefense < 0)
        SumDefense = 1;
    // mpRate is exactly 0 only under a curse blow. Dropping a positive carry then blocks MP gained
    // from effects as well, while a negative one still drains.
    if (mpRate == 0.0f && IncreaseMP > 0.0f)
        IncreaseMP = 0.0f;

    // 7. Regeneration with the fractional carries.
    const float hpAmount = static_cast<float>(crow.Hp) * kHpRegenRate * ellapsedTime;
    // The lower limit of 1 stops damage over time at 1 HP, provided crow.Hp is at least 1.
    UpdatePoint(NowHP, IncreaseHP, crow.Hp, hpAmount, 1);
    const float mpAmount = static_cast<float>(crow.Mp) * mpRate * ellapsedTime;
    UpdatePoint(NowMP, IncreaseMP, crow.Mp, mpAmount, 0);
    const float spAmount = static_cast<float>(crow.Sp) * kSpRegenRate * ellapsedTime;
    UpdatePoint(NowSP, IncreaseSP, crow.Sp, spAmount, 0);
}

// Returns the HP really lost, not the damage asked for: 50 damage on 30 HP returns 30.
std::uint32_t MobLogic::RECEIVE_DAMAGE(std::uint16_t damage) {
    const std::uint16_t old = NowHP;
    NowHP = damage > NowHP ? 0 : static_cast<std::uint16_t>(NowHP - damage);
    return static_cast<std::uint32_t>(old - NowHP);
}

void MobLogic::DISABLESKEFF(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= SkillFact.size())
        return;
    SkillFact[static_cast<std::size_t>(index)].Reset();
}

// Clearing the kind is enough, because the blow walk skips EMBLOW_NONE; the slot's other values
// stay. An index out of range is ignored.
void MobLogic::DISABLEBLOW(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= StateBlows.size())
        return;
    StateBlows[static_cast<std::size_t>(index)].blow = StateBlowEnum::EMBLOW_NONE;
}

void MobLogic::SETACTIVESKILL(const GameModels::SNativeID& skillID, std::uint8_t level) {
    ActiveSkillID = skillID;
    ActiveSkillLevel = level;
}

std::optional<std::string> MobLogic::GetName() const {
    if (!CrowData)
        return std::nullopt;
    return CrowData->Name;
}

// A missing definition gives 0 and a log entry, but an AttackType outside the table still throws
// from CurrentAttack.
std::int32_t MobLogic::GETFORCE_LOW() const {
    if (!CrowData) {
        engine::Log::Error("MobLogic:GETFORCE_LOW() - this.CrowData = NULL");
        return 0;
    }
    // Negative damage sums cannot push the force below 0: -30 with a minimum of 20 gives 0.
    const std::int64_t force = static_cast<std::int64_t>(DXDamage) + CurrentAttack().Damage.Min;
    return static_cast<std::int32_t>(std::max<std::int64_t>(force, 0));
}

std::int32_t MobLogic::GETFORCE_HIGH() const {
    if (!CrowData) {
        engine::Log::Error("MobLogic:GETFORCE_HIGH() - this.CrowData = NULL");
        return 0;
    }
    const std::int64_t force = static_cast<std::int64_t>(DXDamage) + CurrentAttack().Damage.Max;
    return static_cast<std::int32_t>(std::max<std::int64_t>(force, 0));
}

// Throws when CrowData is missing, where the force getters return 0.
std::uint16_t MobLogic::GETATTACKRANGE() const {
    return CurrentAttack().AttackRange;
}

}  // namespace ZOR::Mobile::GameModels
