/*
 * Drives UpdateData, the time step that ages skill effects and blows, rebuilds the sums and rates,
 * moves the HP, MP and SP gauges and runs down cool-downs. Tests place effects and blows in engine
 * slots, advance time and read the results. The last argument chooses the form: with true (client)
 * expired entries stay and keep acting, with false (server) they are cleared. Skill effects are
 * summed before blows act, and gauges move at the old rates before a curse changes them. Two table
 * tests map the effect kinds to the fields they change.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/models/rules/rules_fixture.h"
#include "tests/models/rules/spec_seen.h"

namespace rules_test {
namespace {

const SNativeID kBuff(30, 1);
const SNativeID kOtherBuff(30, 2);

// Starts from round maxima of 1000 with regeneration switched off, so that any movement of a gauge
// comes from what the test itself adds.
class Step : public ::testing::Test {
protected:
    void SetUp() override {
        Bind(engine, CharacterClassEnum::BrawlerMale);
        // Max HP, MP and SP of 1000 each: 10 per point of 100.
        engine.CharConst.HP_Str = 10.0f;
        engine.CharConst.MP_Spi = 10.0f;
        engine.CharConst.SP_Sta = 10.0f;
        // The 100s stand in the second, third and sixth places, which are the stats that the three
        // factors multiply. The zeros keep the other stats out of the results.
        engine.SumStats = CharStats(0, 100, 100, 0, 0, 100);
        // Drops the passives gathered while binding, which would otherwise shift the maxima and
        // sums.
        engine.SumPassive = SPassiveSkillData();
        engine.IncreaseRateHP = 0.0f;
        engine.IncreaseRateMP = 0.0f;
        engine.IncreaseRateSP = 0.0f;
        engine.constants.HPIncrease = 0.0f;
        engine.constants.MPIncrease = 0.0f;
        engine.constants.SPIncrease = 0.0f;
        // Half full, so that a gauge can visibly move either way without meeting a limit.
        engine.CharData->SHP = PAData(500, 1000);
        engine.CharData->SMP = PAData(500, 1000);
        engine.CharData->SSP = PAData(500, 1000);
    }
    // Fills in only the id and the age. Kind, impacts and specs keep what the slot held, so a test
    // that reuses a slot overwrites them or calls Reset. The reference points into the engine, so
    // the caller sees the step change it.
    SkillFact& Effect(std::size_t slot, SNativeID id, float age) {
        SkillFact& fact = engine.SkillFact.at(slot);
        fact.SNativeID = id;
        fact.Age = age;
        return fact;
    }
    // The meaning of the two variables depends on the kind: for a burn or poison var2 is HP per
    // second, for frozen and numb var1 changes movement, while var2 raises damage for the first
    // and delay for the second.
    StateBlow& Blow(std::size_t slot, StateBlowEnum kind, float age, float var1, float var2) {
        StateBlow& blow = engine.StateBlows.at(slot);
        blow.blow = kind;
        blow.age = age;
        blow.stateVar1 = var1;
        blow.stateVar2 = var2;
        return blow;
    }

    TestEngine engine;
};

TEST_F(Step, ClientKeepsExpiredEffectsActing) {
    SkillFact& fact = Effect(3, kBuff, 1.0f);
    fact.EmType = SkillEMTypesEnum::EMFOR_HITRATE;
    // The fraction is cut, not rounded.
    fact.MVar = 5.9f;  // adds 5
    const std::int32_t hit = engine.Hit;
    // 1.0 less 0.4 per step. The last age is below 0 and the effect still adds its 5, since the
    // client form does not end effects by itself.
    const float ages[] = {0.6f, 0.2f, -0.2f};
    for (float age : ages) {
        engine.UpdateData(0.4f, 1.0f, true);
        EXPECT_NEAR(fact.Age, age, 1e-6f);
        EXPECT_EQ(engine.SumHit, hit + 5);
    }
    EXPECT_TRUE(fact.SNativeID.IsValidNativeID());
}

TEST_F(Step, ServerEndsEffectsInTheStepTheirAgeRunsOut) {
    // 0.5 and 0.25 are exact in binary, so the second step brings the age to exactly 0.
    SkillFact& fact = Effect(0, kBuff, 0.5f);
    fact.EmType = SkillEMTypesEnum::EMFOR_HITRATE;
    fact.MVar = 5.0f;
    const std::int32_t hit = engine.Hit;
    engine.UpdateData(0.25f, 1.0f, false);
    EXPECT_EQ(engine.SumHit, hit + 5);
    engine.UpdateData(0.25f, 1.0f, false);
    // The effect is removed before the sums are built, so it adds nothing in its last step. Blows
    // behave the other way round, as the next test shows.
    EXPECT_EQ(engine.SumHit, hit);
    EXPECT_FALSE(fact.SNativeID.IsValidNativeID());
    // The cleared slot names no caster: 0xFFFF is its reset value.
    EXPECT_EQ(fact.CasterID, 0xFFFFu);
}

TEST_F(Step, BlowsAgeAndActInTheirLastStep) {
    StateBlow& mad = Blow(1, StateBlowEnum::EMBLOW_MAD, 5.0f, 0.0f, 0.0f);
    engine.UpdateData(1.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(mad.age, 4.0f);
    EXPECT_TRUE(engine.StateBlow);

    // Server mode: disabled in the step in which its age reaches 0, yet acts in it.
    mad.age = 0.5f;
    engine.UpdateData(0.5f, 1.0f, false);
    EXPECT_EQ(mad.blow, StateBlowEnum::EMBLOW_NONE);
    // The slot is already empty here, yet hit is still the 30 that madness sets, so ageing and
    // acting happen in the same pass over the slot.
    EXPECT_EQ(engine.SumHit, 30);
    EXPECT_TRUE(engine.IsStatePant);
    engine.UpdateData(0.5f, 1.0f, false);
    // The flag is rebuilt in each step from the blows found; this step finds none.
    EXPECT_FALSE(engine.StateBlow);
    EXPECT_EQ(engine.SumHit, engine.Hit);
    EXPECT_FLOAT_EQ(mad.age, 0.0f);  // a disabled slot is no longer aged
}

TEST_F(Step, MadnessOverridesRaisedHitAndAvoid) {
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_HITRATE;
    fact.SkillImpacts[0].AddOnVar = 40.0f;
    fact.SkillImpacts[1].AddOn = SkillImpactAddOnEnum::EMIMPACTA_AVOIDRATE;
    fact.SkillImpacts[1].AddOnVar = 40.0f;
    Blow(0, StateBlowEnum::EMBLOW_MAD, 3.0f, 0.0f, 0.0f);
    engine.UpdateData(0.1f, 1.0f, true);
    // Madness assigns 30 after the skill effects have been added. Were it applied first, the
    // impact of 40 would make 70.
    EXPECT_EQ(engine.SumHit, 30);
    EXPECT_EQ(engine.SumAvoid, 30);
}

TEST_F(Step, MainRatesAreCutImpactRatesAreNot) {
    SkillFact& main = Effect(0, kBuff, 10.0f);
    main.EmType = SkillEMTypesEnum::EMFOR_HP_RATE;
    main.MVar = 0.5f;
    engine.UpdateData(0.1f, 1.0f, true);
    // A main kind keeps only whole parts, and int(0.5) is 0, so the maximum stays at 1000.
    EXPECT_EQ(engine.HPRate, 0.0f);
    EXPECT_EQ(engine.GETMAXHP(), 1000);

    SkillFact& impact = Effect(1, kOtherBuff, 10.0f);
    impact.SkillImpacts[2].AddOn = SkillImpactAddOnEnum::EMIMPACTA_HP_RATE;
    // The same 0.5 as an impact keeps its fraction and raises the maximum by half.
    impact.SkillImpacts[2].AddOnVar = 0.5f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.HPRate, 0.5f);
    EXPECT_EQ(engine.GETMAXHP(), 1500);  // int(1.5 * 1000)
}

TEST_F(Step, StrongestReductionWinsInEitherOrder) {
    // The two values trade places between the effects, so a rule that took the first or the last
    // one would fail in one of the passes.
    for (bool swap : {false, true}) {
        SkillFact& a = Effect(0, kBuff, 10.0f);
        SkillFact& b = Effect(1, kOtherBuff, 10.0f);
        a.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE;
        a.SkillSpecs[0].SpecVar1 = swap ? 0.3f : 0.2f;
        b.SkillSpecs[4].Spec = SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE;
        b.SkillSpecs[4].SpecVar1 = swap ? 0.2f : 0.3f;
        engine.UpdateData(0.1f, 1.0f, true);
        // The larger value is taken; a sum would give 0.5.
        EXPECT_FLOAT_EQ(engine.DamageSpec.psyDamageReduce, 0.3f);
    }
}

TEST_F(Step, PassiveDamageSpecIsTheStartOfEachStep) {
    // Values from passives are the starting point that active effects must exceed.
    engine.SumPassive.damageSpec->magicDamageReflection = 0.2f;
    engine.SumPassive.damageSpec->magicDamageReflectionRate = 0.5f;
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REFLECTION;
    fact.SkillSpecs[0].SpecVar1 = 0.2f;  // not larger: the passive's rate stays
    fact.SkillSpecs[0].SpecVar2 = 0.9f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflectionRate, 0.5f);
    // 0.25 beats the passive's 0.2, and the rate of 0.9 comes along with it: value and rate are
    // replaced as a pair.
    fact.SkillSpecs[0].SpecVar1 = 0.25f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflection, 0.25f);
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflectionRate, 0.9f);
    fact.Reset();
    engine.UpdateData(0.1f, 1.0f, true);
    // Back to the passive's 0.2 and not the earlier 0.25, because the step starts over from the
    // passive values.
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflection, 0.2f);
}

TEST_F(Step, DefenceSkillLastsUntilTheNextUpdate) {
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.SkillSpecs[1].Spec = SkillSpecAddOnEnum::EMSPECA_DEFENSE_SKILL_ACTIVE;
    fact.SkillSpecs[1].SNativeID = kOtherBuff;
    fact.SkillSpecs[1].SpecFlag = 0x10003;  // level keeps the low 16 bits
    fact.SkillSpecs[1].SpecVar1 = 0.75f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.SDefenseSkill.skillID, kOtherBuff);
    EXPECT_EQ(engine.SDefenseSkill.level, 3);
    EXPECT_FLOAT_EQ(engine.SDefenseSkill.fRate, 0.75f);
    // The step records which defence skill is available; switching it on is left to
    // SetDefenseSkill.
    EXPECT_FALSE(engine.IsDefenseSkill());

    engine.SetDefenseSkill(true);
    EXPECT_TRUE(engine.IsDefenseSkill());
    engine.UpdateData(0.1f, 1.0f, true);
    // The effect is still running, but the switch lasts for one step and has to be set again.
    EXPECT_FALSE(engine.IsDefenseSkill());
    fact.Reset();
    engine.UpdateData(0.1f, 1.0f, true);
    // Without the effect the recorded skill is cleared as well.
    EXPECT_FALSE(engine.SDefenseSkill.skillID.IsValidNativeID());
}

TEST_F(Step, ShieldFlagsOutliveTheirEffect) {
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_NONBLOW;
    fact.SkillSpecs[0].SpecFlag = 0x24;
    engine.UpdateData(0.1f, 1.0f, true);
    fact.Reset();
    engine.UpdateData(0.1f, 1.0f, true);
    // The second step finds no effect and the mask is still 0x24, so this value is not rebuilt
    // from zero as the sums are.
    EXPECT_EQ(engine.GETHOLDBLOW(), 0x24u);
}

TEST_F(Step, DamageRateScalesPhysicalRangeAndDefenceRateFloorsAtOne) {
    engine.Damage = PAData(10, 20);
    engine.SumItem.Damage = PAData(5, 5);
    engine.CharData->PA(10);
    engine.Defense = 40;
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.EmType = SkillEMTypesEnum::EMFOR_PA;
    // Counts as 5, so SumPA is 10 + 5 = 15, and that goes into both ends of the physical range.
    fact.MVar = 5.5f;
    fact.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DAMAGE_RATE;
    fact.SkillImpacts[0].AddOnVar = 0.5f;
    fact.SkillImpacts[1].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE;
    // Rates start at 1, so this makes 1 - 3 = -2.
    fact.SkillImpacts[1].AddOnVar = -3.0f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.SumPA, 15);
    // (10 + 5 + 15, 20 + 5 + 15) * 1.5
    EXPECT_EQ(engine.DamagePhysics, PAData(45, 60));
    EXPECT_EQ(engine.GETDEFENSE(), 1);  // int(-2 * 40) is negative
}

TEST_F(Step, RegenerationExample) {
    // HP 100 of 1000, 0.01 a second, 2 points a second, half a second: (10 + 2) * 0.5 = 6.
    engine.IncreaseRateHP = 0.01f;
    engine.constants.HPIncrease = 2.0f;
    engine.CharData->SHP.Min = 100;
    engine.UpdateData(0.5f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 106);
    // The amount was exactly 6, so no fraction is left to carry.
    EXPECT_EQ(engine.IncreaseHP, 0.0f);
}

TEST_F(Step, RegenerationCarriesFractions) {
    PAData gauge(10, 100);
    float carry = 0.7f;
    // 0.7 + 0.6 = 1.3: one whole point goes to the gauge and 0.3 stays for the next call.
    TestEngine::UpdatePoint(gauge, carry, 0.6f, 0);
    EXPECT_EQ(gauge.Min, 11);
    EXPECT_NEAR(carry, 0.3f, 1e-6f);

    // 0.25 a step: the gauge moves on every fourth step.
    engine.constants.SPIncrease = 2.5f;
    engine.CharData->SSP.Min = 0;
    const std::uint16_t seen[] = {0, 0, 0, 1, 1, 1, 1, 2};
    for (std::uint16_t sp : seen) {
        engine.UpdateData(0.1f, 1.0f, true);
        EXPECT_EQ(engine.GETSP(), sp);
    }
    // MP without a rate drops its carry each step, so the same amount never adds up.
    engine.constants.MPIncrease = 2.5f;
    engine.CharData->SMP.Min = 0;
    // With a surviving carry, eight steps of 0.25 would have added 2 points.
    for (int step = 0; step < 8; ++step)
        engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETMP(), 0);
}

TEST_F(Step, NegativeAmountsDrainThroughTheCarry) {
    // A burn of -3 HP a second over 0.1 s steps: the carry holds the signed fraction, and the
    // whole part of carry plus current is taken, as the server takes it.
    Blow(0, StateBlowEnum::EMBLOW_BURN, 10.0f, 0.0f, -3.0f);
    engine.CharData->SHP.Min = 100;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 99);  // int(100 - 0.3)
    EXPECT_NEAR(engine.IncreaseHP, -0.3f, 1e-6f);
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 98);  // int(99 - 0.6)
    EXPECT_NEAR(engine.IncreaseHP, -0.6f, 1e-6f);
    // The third step, not checked on its own, gives int(98 - 0.9) = 97 and a carry of -0.9; the
    // fourth adds another -0.3 and starts from there. Because the whole sum is cut, a negative
    // carry takes a point even before it reaches -1.
    engine.UpdateData(0.1f, 1.0f, true);
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 95);  // int(97 - 1.2)
    EXPECT_NEAR(engine.IncreaseHP, -0.2f, 1e-5f);
}

TEST_F(Step, HitPointsNeverFallBelowOne) {
    // 500 points of loss against 30 HP: poison can bring HP down to 1 but cannot kill.
    Blow(2, StateBlowEnum::EMBLOW_POISON, 10.0f, 0.0f, -500.0f);
    engine.CharData->SHP.Min = 30;
    // MP has its floor at 0, so the two gauges do not share a lower limit.
    engine.CharData->SMP.Min = 0;
    engine.UpdateData(1.0f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 1);
    EXPECT_EQ(engine.GETMP(), 0);
    // An update at 0 HP raises it to 1; the caller runs it only while the character lives.
    engine.StateBlows[2].Reset();
    engine.CharData->SHP.Min = 0;
    // Removes the fraction left by the poison, so that only the floor can explain the 1 below.
    engine.IncreaseHP = 0.0f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 1);
}

TEST_F(Step, CurseStopsManaRegeneration) {
    engine.IncreaseRateMP = 0.01f;
    // A carry from earlier steps, which shows what happens to a fraction when the rate disappears.
    engine.IncreaseMP = 0.4f;
    Blow(0, StateBlowEnum::EMBLOW_CURSE, 10.0f, 0.0f, 0.0f);
    engine.CharData->SMP.Min = 100;
    // This step still regenerates at the old rate: 0.01 * 1000 * 0.1 = 1, carry 0.4.
    engine.UpdateData(0.1f, 1.0f, true);
    // The curse writes 0 into the rate itself and not into a value of this step, so the next step
    // already starts without it.
    EXPECT_EQ(engine.IncreaseRateMP, 0.0f);
    EXPECT_EQ(engine.GETMP(), 101);
    // From then on the rate is 0 and a positive carry is dropped.
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETMP(), 101);
    EXPECT_EQ(engine.IncreaseMP, 0.0f);
}

TEST_F(Step, StatesAndMovement) {
    Blow(0, StateBlowEnum::EMBLOW_FROZEN, 10.0f, -0.3f, 0.2f);
    Blow(3, StateBlowEnum::EMBLOW_NUMB, 10.0f, -0.2f, 0.5f);
    engine.OptionMove = 0.5f;
    engine.SumPassive.moveVelocity = 0.25f;
    engine.UpdateData(0.1f, 1.0f, true);
    // 1 - 0.3 - 0.2: the movement changes of both blows add up.
    EXPECT_FLOAT_EQ(engine.StateMove, 0.5f);
    EXPECT_FLOAT_EQ(engine.StateDamage, 1.2f);
    EXPECT_FLOAT_EQ(engine.StateDelay, 1.5f);
    // The numbers fit a plain sum of option 0.5, StateMove 0.5 and passive 0.25.
    EXPECT_FLOAT_EQ(engine.GETMOVEVELO(), 1.25f);
    // StateMove also enters the attack speed, so a blow that slows walking slows attacks too.
    EXPECT_FLOAT_EQ(engine.GETATTVELO(), 0.5f);

    Blow(1, StateBlowEnum::EMBLOW_STUN, 10.0f, 0.0f, 0.0f);
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_TRUE(engine.IsStateStun);
    // Blows act in slot order: 1 - 0.3, then 0 from the stun in slot 1, then -0.2 from slot 3. The
    // same stun in a slot after the numb one would leave 0.
    EXPECT_FLOAT_EQ(engine.StateMove, -0.2f);  // stun zeroes, numb in a later slot adds
}

TEST_F(Step, CoolDownsRunOut) {
    for (float delay : {0.1f, 5.0f}) {
        SkillDelayModel model;
        // Turns the delays into the distinct ids 1 and 50.
        model.Id = SNativeID(1, static_cast<std::uint16_t>(delay * 10));
        model.Delay = delay;
        engine.MapSkillDelay.push_back(model);
    }
    // 0.1 - 0.2 is below 0 and that entry goes; 5.0 - 0.2 leaves 4.8.
    engine.UpdateData(0.2f, 1.0f, true);
    ASSERT_EQ(engine.MapSkillDelay.size(), 1u);
    EXPECT_FLOAT_EQ(engine.MapSkillDelay[0].Delay, 4.8f);
}

// A cool-down that reaches exactly 0 in a step is over; one just above stays.
TEST_F(Step, CoolDownAtExactlyZeroIsRemoved) {
    // Both delays are exact as floats, so the subtraction leaves exactly 0 and exactly 1/1024 with
    // no rounding to blur the limit.
    for (float delay : {0.25f, 0.25f + 1.0f / 1024.0f}) {
        SkillDelayModel model;
        // The list size before the push serves as the id: 0 for the delay that ends, 1 for the one
        // that stays.
        model.Id = SNativeID(2, static_cast<std::uint16_t>(engine.MapSkillDelay.size()));
        model.Delay = delay;
        engine.MapSkillDelay.push_back(model);
    }
    engine.UpdateData(0.25f, 1.0f, true);
    ASSERT_EQ(engine.MapSkillDelay.size(), 1u);
    EXPECT_EQ(engine.MapSkillDelay[0].Id, SNativeID(2, 1));
    EXPECT_FLOAT_EQ(engine.MapSkillDelay[0].Delay, 1.0f / 1024.0f);
}

TEST_F(Step, QuestionItemFacts) {
    ItemObject& bomb = engine.AddItem(SNativeID(7, 1), ItemTypeEnum::QuestionItem);
    bomb.itemQuestion.type = ItemQuestionTypeEnum::QUESTION_BOMB;
    ItemObject& speed = engine.AddItem(SNativeID(7, 2), ItemTypeEnum::QuestionItem);
    speed.itemQuestion.type = ItemQuestionTypeEnum::QUESTION_CRAZY;
    speed.itemQuestion.time = 1.0f;
    speed.itemQuestion.param1 = 50;
    speed.itemQuestion.param2 = 25;
    ItemObject& potion = engine.AddItem(SNativeID(7, 3), ItemTypeEnum::Potion);
    // A valid question type on an item of another type, which shows that the item type is checked
    // too.
    potion.itemQuestion.type = ItemQuestionTypeEnum::QUESTION_SPEED_UP;

    // The bomb is accepted but starts no lasting fact, so the return value tells whether the item
    // was taken and not whether something is running.
    EXPECT_TRUE(engine.RECEIVE_QITEMFACT(SNativeID(7, 1), false));
    EXPECT_FALSE(engine.ItemQuestionFact.IsActive());
    EXPECT_FALSE(engine.RECEIVE_QITEMFACT(SNativeID(7, 3), false));
    EXPECT_FALSE(engine.RECEIVE_QITEMFACT(SNativeID(8, 8), false));

    EXPECT_TRUE(engine.RECEIVE_QITEMFACT(SNativeID(7, 2), true));
    EXPECT_TRUE(engine.ItemQuestionFact.MobGen);
    engine.UpdateData(0.1f, 1.0f, true);
    // param1 and param2 are percentages: 50 gives 0.5 of movement and 25 gives 0.25 of attack
    // speed.
    EXPECT_FLOAT_EQ(engine.SkillMove, 0.5f);
    EXPECT_FLOAT_EQ(engine.AttackVelocity, 1.25f);  // 0.25, then the step's StateMove of 1
    EXPECT_FLOAT_EQ(engine.GetItemQuestionFactTime(), 1.0f);  // the update does not count it

    // 1.0 - 0.6 leaves 0.4, so the fact goes on; the next call goes below 0, ends it and returns
    // false.
    EXPECT_TRUE(engine.UPDATE_QITEMFACT(0.6f));
    EXPECT_FALSE(engine.UPDATE_QITEMFACT(0.6f));
    EXPECT_FALSE(engine.ItemQuestionFact.IsActive());
    // With no fact active the answer is true again, so false marks only the step in which a fact
    // ends.
    EXPECT_TRUE(engine.UPDATE_QITEMFACT(0.6f));
}

TEST_F(Step, SlotsFromTheServerAreChecked) {
    Effect(13, kBuff, 1.0f);
    Blow(3, StateBlowEnum::EMBLOW_BURN, 1.0f, 0.0f, 0.0f);
    // Below the first slot, one past the last effect slot (13), and far outside. All are ignored
    // without an exception, because the index may come from the server.
    for (std::int32_t index : {-1, 14, 1000}) {
        engine.DISABLESKEFF(index);
        engine.DISABLEBLOW(index);
    }
    EXPECT_TRUE(engine.SkillFact[13].SNativeID.IsValidNativeID());
    engine.DISABLESKEFF(13);
    EXPECT_FALSE(engine.SkillFact[13].SNativeID.IsValidNativeID());
    // Blows have fewer slots than effects: 3 is in use and 4 is already ignored.
    engine.DISABLEBLOW(4);
    EXPECT_EQ(engine.StateBlows[3].blow, StateBlowEnum::EMBLOW_BURN);
    engine.DISABLEBLOW(3);
    EXPECT_EQ(engine.StateBlows[3].blow, StateBlowEnum::EMBLOW_NONE);
    // As in recovery, only the kind is cleared and the age stays.
    EXPECT_FLOAT_EQ(engine.StateBlows[3].age, 1.0f);
}

// The step's sums stay within a byte; a lowering effect on a zero resistance stops nothing.
TEST_F(Step, ResistanceEffectsSaturateWithinAByte) {
    engine.SumResistance = Resistance(250, 0, 0, 0, 0);
    SkillFact& fact = Effect(0, kBuff, 1.0f);
    fact.EmType = SkillEMTypesEnum::EMFOR_RESIST;
    fact.MVar = 6.0f;
    fact.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_RESIST;
    fact.SkillImpacts[0].AddOnVar = 2.0f;
    engine.UpdateData(0.1f, 1.0f, true);
    // 250 + 6 + 2 = 258 stops at 255, while the others get 0 + 6 + 2 = 8.
    EXPECT_EQ(engine.SumResistanceSkill, Resistance(255, 8, 8, 8, 8));

    fact.MVar = -3.0f;
    fact.SkillImpacts[0].AddOnVar = -1.0f;
    // Gives the step something to do besides resistances: HP going from 500 to 510 shows that it
    // ran to its end.
    engine.constants.HPIncrease = 10.0f;
    EXPECT_NO_THROW(engine.UpdateData(1.0f, 1.0f, true));
    // 250 - 3 - 1 = 246, and the zeros stay at 0 instead of wrapping to a high value.
    EXPECT_EQ(engine.SumResistanceSkill, Resistance(246, 0, 0, 0, 0));
    EXPECT_EQ(engine.GETHP(), 510);
    // The record's own sum keeps its guard.
    EXPECT_THROW(Resistance() + -1, std::overflow_error);
}

// What one client step leaves, as differences from a step without the effect.
struct Seen {
    std::int32_t hit = 0, avoid = 0, defense = 0;
    std::int32_t hp = 0, mp = 0, sp = 0;
    std::int32_t damage = 0, pa = 0, sa = 0, ma = 0, summon = 0, resist = 0;
    float hpRate = 0.0f, mpRate = 0.0f, spRate = 0.0f, damageRate = 0.0f, defenseRate = 0.0f;
    // Compares the floats exactly, which is why the rates in the table are values such as 0.5 and
    // 1.0 that a float holds without error.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "hit " << s.hit << " avoid " << s.avoid << " defense " << s.defense << " hp " << s.hp
        << " mp " << s.mp << " sp " << s.sp << " damage " << s.damage << " pa " << s.pa << " sa "
        << s.sa << " ma " << s.ma << " summon " << s.summon << " resist " << s.resist << " rates "
        << s.hpRate << "/" << s.mpRate << "/" << s.spRate << " damageRate " << s.damageRate
        << " defenseRate " << s.defenseRate;
}

// Runs one step of a full second from a fixed state and returns the differences. With maxima of
// 1000 and one second, a rate of 0.02 shows up directly as 20 points. The effect to be measured
// must already be in its slot.
Seen Observe(TestEngine& engine) {
    CharData& data = *engine.CharData;
    data.SHP = PAData(500, 1000);
    data.SMP = PAData(500, 1000);
    data.SSP = PAData(500, 1000);
    // A fraction left by the previous case could tip a gauge by one point.
    engine.IncreaseHP = engine.IncreaseMP = engine.IncreaseSP = 0.0f;
    engine.Defense = 40;
    engine.Damage = PAData(10, 20);
    engine.SumResistance = Resistance();
    engine.UpdateData(1.0f, 1.0f, true);
    Seen s;
    s.hit = engine.SumHit - engine.Hit;
    s.avoid = engine.SumAvoid - engine.Avoid;
    // GETDEFENSE includes the rate, so a defence rate shows up both here and in defenseRate.
    s.defense = engine.GETDEFENSE() - 40;
    s.hp = data.SHP.Min - 500;
    s.mp = data.SMP.Min - 500;
    s.sp = data.SSP.Min - 500;
    // DamageSkill is read before DamageRate has any part in it: the damage rate case expects 0
    // here.
    s.damage = engine.DamageSkill.Min - 10;
    s.pa = engine.SumPA - data.PA();
    s.sa = engine.SumSA - data.SA();
    s.ma = engine.SumMA - data.MA();
    s.summon = engine.SummonTime;
    // Fire stands for all five resistances; the test above checks that the others move with it.
    s.resist = engine.SumResistanceSkill.Fire;
    s.hpRate = engine.HPRate;
    s.mpRate = engine.MPRate;
    s.spRate = engine.SPRate;
    s.damageRate = engine.DamageRate - 1.0f;
    s.defenseRate = engine.DefenseRate - 1.0f;
    return s;
}

TEST_F(Step, EachEffectKindReachesItsTarget) {
    using E = SkillEMTypesEnum;
    using A = SkillImpactAddOnEnum;
    struct Case {
        E main;
        float mainVar;
        A impact;
        float impactVar;
        Seen seen;
    };
    // Builds an expected record from the defaults, so a row names only the fields that should
    // change and the rest are checked to be untouched.
    const auto seen = [](auto set) {
        Seen s;
        set(s);
        return s;
    };
    const A none = A::EMIMPACTA_NONE;
    // A main kind with an amount of 0 adds nothing, which leaves the impact as the only source of
    // change.
    const E noMain = E::EMFOR_VARHP;
    const Case cases[] = {
        // Main kinds: rates per second of the maximum, whole parts for the rest.
        {E::EMFOR_HP, 0.02f, none, 0, seen([](Seen& s) { s.hp = 20; })},
        {E::EMFOR_MP, 0.02f, none, 0, seen([](Seen& s) { s.mp = 20; })},
        {E::EMFOR_SP, 0.02f, none, 0, seen([](Seen& s) { s.sp = 20; })},
        {E::EMFOR_VARAP, 0.02f, none, 0, seen([](Seen& s) { s.hp = s.mp = s.sp = 20; })},
        {E::EMFOR_DEFENSE, 5.7f, none, 0, seen([](Seen& s) { s.defense = 5; })},
        {E::EMFOR_VARDEFENSE, 5.7f, none, 0, seen([](Seen& s) { s.defense = 5; })},
        {E::EMFOR_HITRATE, 5.7f, none, 0, seen([](Seen& s) { s.hit = 5; })},
        {E::EMFOR_AVOIDRATE, 5.7f, none, 0, seen([](Seen& s) { s.avoid = 5; })},
        {E::EMFOR_VARDAMAGE, 5.7f, none, 0, seen([](Seen& s) { s.damage = 5; })},
        {E::EMFOR_PA, 5.7f, none, 0, seen([](Seen& s) { s.pa = 5; })},
        {E::EMFOR_SA, 5.7f, none, 0, seen([](Seen& s) { s.sa = 5; })},
        {E::EMFOR_MA, -5.7f, none, 0, seen([](Seen& s) { s.ma = -5; })},
        {E::EMFOR_HP_RATE, 1.5f, none, 0, seen([](Seen& s) { s.hpRate = 1.0f; })},
        {E::EMFOR_MP_RATE, 1.5f, none, 0, seen([](Seen& s) { s.mpRate = 1.0f; })},
        {E::EMFOR_SP_RATE, 1.5f, none, 0, seen([](Seen& s) { s.spRate = 1.0f; })},
        {E::EMFOR_RESIST, 5.7f, none, 0, seen([](Seen& s) { s.resist = 5; })},
        {E::EMFOR_SUMMONTIME, 5.7f, none, 0, seen([](Seen& s) { s.summon = 5; })},
        {E::EMFOR_VARMP, 5.7f, none, 0, Seen()},
        {E::EMFOR_CURE, 5.7f, none, 0, Seen()},
        {E::EMFOR_PET_HEAL, 5.7f, none, 0, Seen()},
        // Impacts: whole parts, except the regeneration and multiplier kinds.
        {noMain, 0, A::EMIMPACTA_HITRATE, 5.7f, seen([](Seen& s) { s.hit = 5; })},
        {noMain, 0, A::EMIMPACTA_AVOIDRATE, 5.7f, seen([](Seen& s) { s.avoid = 5; })},
        {noMain, 0, A::EMIMPACTA_DAMAGE, 5.7f, seen([](Seen& s) { s.damage = 5; })},
        {noMain, 0, A::EMIMPACTA_DEFENSE, 5.7f, seen([](Seen& s) { s.defense = 5; })},
        {noMain, 0, A::EMIMPACTA_VARHP, 0.02f, seen([](Seen& s) { s.hp = 20; })},
        {noMain, 0, A::EMIMPACTA_VARMP, 0.02f, seen([](Seen& s) { s.mp = 20; })},
        {noMain, 0, A::EMIMPACTA_VARSP, 0.02f, seen([](Seen& s) { s.sp = 20; })},
        {noMain, 0, A::EMIMPACTA_VARAP, 0.02f, seen([](Seen& s) { s.hp = s.mp = s.sp = 20; })},
        {noMain, 0, A::EMIMPACTA_DAMAGE_RATE, 0.5f, seen([](Seen& s) { s.damageRate = 0.5f; })},
        // int(1.5 * 40) = 60
        {noMain, 0, A::EMIMPACTA_DEFENSE_RATE, 0.5f, seen([](Seen& s) {
             s.defenseRate = 0.5f;
             s.defense = 20;
         })},
        {noMain, 0, A::EMIMPACTA_PA, 5.7f, seen([](Seen& s) { s.pa = 5; })},
        {noMain, 0, A::EMIMPACTA_SA, 5.7f, seen([](Seen& s) { s.sa = 5; })},
        {noMain, 0, A::EMIMPACTA_MA, 5.7f, seen([](Seen& s) { s.ma = 5; })},
        {noMain, 0, A::EMIMPACTA_HP_RATE, 0.5f, seen([](Seen& s) { s.hpRate = 0.5f; })},
        {noMain, 0, A::EMIMPACTA_MP_RATE, 0.5f, seen([](Seen& s) { s.mpRate = 0.5f; })},
        {noMain, 0, A::EMIMPACTA_SP_RATE, 0.5f, seen([](Seen& s) { s.spRate = 0.5f; })},
        {noMain, 0, A::EMIMPACTA_RESIST, 5.7f, seen([](Seen& s) { s.resist = 5; })},
        {noMain, 0, A::EMIMPACTA_CHANGESTATS, 5.7f, Seen()},
    };
    // Well above the amounts used, so that a lowering effect such as -5.7 can show its full -5.
    engine.CharData->PA(100);
    engine.CharData->SA(100);
    engine.CharData->MA(100);
    const Seen base = Observe(engine);
    // The step without an effect must leave no difference at all, otherwise the rows would measure
    // more than their own effect.
    ASSERT_EQ(base, Seen());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.main) << " " << ToString(c.impact));
        SkillFact& fact = Effect(7, kBuff, 10.0f);
        fact.EmType = c.main;
        fact.MVar = c.mainVar;
        fact.SkillImpacts[3].AddOn = c.impact;
        fact.SkillImpacts[3].AddOnVar = c.impactVar;
        EXPECT_EQ(Observe(engine), c.seen);
        // Empties the slot so that the next row starts without this effect.
        fact.Reset();
    }
}

TEST_F(Step, EachSpecialEffectReachesItsTarget) {
    using S = SkillSpecAddOnEnum;
    struct Case {
        S spec;
        // Holds the state after the step itself and not a difference, unlike Seen in the test
        // above.
        SpecSeen seen;
    };
    const auto seen = [](auto set) {
        SpecSeen s;
        set(s);
        return s;
    };
    const Case cases[] = {
        {S::EMSPECA_PIERCE, seen([](SpecSeen& s) { s.pierce = 2; })},
        {S::EMSPECA_TARRANGE, seen([](SpecSeen& s) { s.targetRange = 2.5f; })},
        {S::EMSPECA_MOVEVELO, seen([](SpecSeen& s) { s.skillMove = 2.5f; })},
        {S::EMSPECA_INVISIBLE, seen([](SpecSeen& s) { s.invisible = true; })},
        {S::EMSPECA_RECVISIBLE, seen([](SpecSeen& s) { s.recVisible = true; })},
        {S::EMSPECA_ATTACKVELO, seen([](SpecSeen& s) { s.attackVelocity = -1.5f; })},
        {S::EMSPECA_SKILLDELAY, seen([](SpecSeen& s) { s.stateDelay = 3.5f; })},
        {S::EMSPECA_STUN, seen([](SpecSeen& s) {
             // Stun zeroes StateMove, and since that is added to the attack speed, the attack
             // speed ends at 0 as well.
             s.stun = true;
             s.stateMove = 0.0f;
             s.attackVelocity = 0.0f;
         })},
        {S::EMSPECA_CURSE, seen([](SpecSeen& s) {
             s.curse = true;
             s.curseDamage = 2.5f;
         })},
        {S::EMSPECA_CHANGE_ATTACK_RANGE, seen([](SpecSeen& s) { s.attackRange = 2.5f; })},
        {S::EMSPECA_CHANGE_APPLY_RANGE, seen([](SpecSeen& s) { s.applyRange = 2.5f; })},
        {S::EMSPECA_PROHIBIT_POTION, seen([](SpecSeen& s) { s.potion = true; })},
        {S::EMSPECA_PROHIBIT_SKILL, seen([](SpecSeen& s) { s.skill = true; })},
        {S::EMSPECA_IGNORE_DAMAGE, seen([](SpecSeen& s) { s.ignore = true; })},
        {S::EMSPECA_PUSHPULL, SpecSeen()},
        {S::EMSPECA_CRUSHING_BLOW, SpecSeen()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.spec));
        SkillFact& fact = Effect(4, kBuff, 10.0f);
        fact.SkillSpecs[2].Spec = c.spec;
        // One value for all kinds shows how each uses it: pierce keeps the whole part 2, the delay
        // becomes 1 + 2.5 = 3.5, and the attack speed becomes 1 - 2.5 = -1.5.
        fact.SkillSpecs[2].SpecVar1 = 2.5f;
        fact.SkillSpecs[2].SpecVar2 = 0.5f;
        engine.UpdateData(0.1f, 1.0f, true);
        SpecSeen s;
        s.pierce = engine.GETSUM_PIERCE();
        s.targetRange = engine.GETSUM_TARGETRANGE();
        s.skillMove = engine.SkillMove;
        s.attackVelocity = engine.AttackVelocity;
        s.stateDelay = engine.StateDelay;
        s.stateMove = engine.StateMove;
        s.curseDamage = engine.CurseDamage;
        s.attackRange = engine.SumSkillAttackRange;
        s.applyRange = engine.SumSkillApplyRange;
        s.invisible = engine.IsInvisible;
        s.recVisible = engine.IsRecInvisible;
        s.stun = engine.IsStateStun;
        s.curse = engine.IsCurse;
        s.potion = engine.IsProhibitPotion;
        s.skill = engine.IsProhibitSkill;
        s.ignore = engine.IsIgnoreDamage;
        // The whole record is compared, so an effect that also reaches a wrong field fails too.
        EXPECT_EQ(s, c.seen);
        fact.Reset();
    }
}

TEST_F(Step, BlowAtAgeZeroIsStillInUse) {
    // A burn whose age has reached 0 still counts until its kind is cleared.
    StateBlow& burn = Blow(0, StateBlowEnum::EMBLOW_BURN, 0.0f, 0.0f, -20.0f);
    engine.UpdateData(0.5f, 1.0f, true);
    EXPECT_TRUE(engine.StateBlow);
    // 20 HP a second over half a second takes 10, although the age was 0 before the step began.
    EXPECT_EQ(engine.GETHP(), 490);
    EXPECT_FLOAT_EQ(burn.age, -0.5f);
    // The server form clears it in its next step, in which it acts one last time.
    engine.UpdateData(0.5f, 1.0f, false);
    EXPECT_EQ(burn.blow, StateBlowEnum::EMBLOW_NONE);
    // The age was already below 0 when the server form met the blow, so it is cleared at 0 or
    // anywhere under it, after taking its last 10.
    EXPECT_EQ(engine.GETHP(), 480);
    engine.UpdateData(0.5f, 1.0f, false);
    EXPECT_FALSE(engine.StateBlow);
}

}  // namespace
}  // namespace rules_test
