#include <gtest/gtest.h>

#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

const SNativeID kBuff(30, 1);
const SNativeID kOtherBuff(30, 2);

class Step : public ::testing::Test {
protected:
    void SetUp() override {
        Bind(engine, CharacterClassEnum::BrawlerMale);
        // Max HP, MP and SP of 1000 each: 10 per point of 100.
        engine.CharConst.HP_Str = 10.0f;
        engine.CharConst.MP_Spi = 10.0f;
        engine.CharConst.SP_Sta = 10.0f;
        engine.SumStats = CharStats(0, 100, 100, 0, 0, 100);
        engine.SumPassive = SPassiveSkillData();
        engine.IncreaseRateHP = 0.0f;
        engine.IncreaseRateMP = 0.0f;
        engine.IncreaseRateSP = 0.0f;
        engine.constants.HPIncrease = 0.0f;
        engine.constants.MPIncrease = 0.0f;
        engine.constants.SPIncrease = 0.0f;
        engine.CharData->SHP = PAData(500, 1000);
        engine.CharData->SMP = PAData(500, 1000);
        engine.CharData->SSP = PAData(500, 1000);
    }
    SkillFact& Effect(std::size_t slot, SNativeID id, float age) {
        SkillFact& fact = engine.SkillFact.at(slot);
        fact.SNativeID = id;
        fact.Age = age;
        return fact;
    }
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
    fact.MVar = 5.9f;  // adds 5
    const std::int32_t hit = engine.Hit;
    const float ages[] = {0.6f, 0.2f, -0.2f};
    for (float age : ages) {
        engine.UpdateData(0.4f, 1.0f, true);
        EXPECT_NEAR(fact.Age, age, 1e-6f);
        EXPECT_EQ(engine.SumHit, hit + 5);
    }
    EXPECT_TRUE(fact.SNativeID.IsValidNativeID());
}

TEST_F(Step, ServerEndsEffectsInTheStepTheirAgeRunsOut) {
    SkillFact& fact = Effect(0, kBuff, 0.5f);
    fact.EmType = SkillEMTypesEnum::EMFOR_HITRATE;
    fact.MVar = 5.0f;
    const std::int32_t hit = engine.Hit;
    engine.UpdateData(0.25f, 1.0f, false);
    EXPECT_EQ(engine.SumHit, hit + 5);
    engine.UpdateData(0.25f, 1.0f, false);
    EXPECT_EQ(engine.SumHit, hit);
    EXPECT_FALSE(fact.SNativeID.IsValidNativeID());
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
    EXPECT_EQ(engine.SumHit, 30);
    EXPECT_TRUE(engine.IsStatePant);
    engine.UpdateData(0.5f, 1.0f, false);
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
    EXPECT_EQ(engine.SumHit, 30);
    EXPECT_EQ(engine.SumAvoid, 30);
}

TEST_F(Step, MainRatesAreCutImpactRatesAreNot) {
    SkillFact& main = Effect(0, kBuff, 10.0f);
    main.EmType = SkillEMTypesEnum::EMFOR_HP_RATE;
    main.MVar = 0.5f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.HPRate, 0.0f);
    EXPECT_EQ(engine.GETMAXHP(), 1000);

    SkillFact& impact = Effect(1, kOtherBuff, 10.0f);
    impact.SkillImpacts[2].AddOn = SkillImpactAddOnEnum::EMIMPACTA_HP_RATE;
    impact.SkillImpacts[2].AddOnVar = 0.5f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.HPRate, 0.5f);
    EXPECT_EQ(engine.GETMAXHP(), 1500);  // int(1.5 * 1000)
}

TEST_F(Step, StrongestReductionWinsInEitherOrder) {
    for (bool swap : {false, true}) {
        SkillFact& a = Effect(0, kBuff, 10.0f);
        SkillFact& b = Effect(1, kOtherBuff, 10.0f);
        a.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE;
        a.SkillSpecs[0].SpecVar1 = swap ? 0.3f : 0.2f;
        b.SkillSpecs[4].Spec = SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REDUCE;
        b.SkillSpecs[4].SpecVar1 = swap ? 0.2f : 0.3f;
        engine.UpdateData(0.1f, 1.0f, true);
        EXPECT_FLOAT_EQ(engine.DamageSpec.psyDamageReduce, 0.3f);
    }
}

TEST_F(Step, PassiveDamageSpecIsTheStartOfEachStep) {
    engine.SumPassive.damageSpec.magicDamageReflection = 0.2f;
    engine.SumPassive.damageSpec.magicDamageReflectionRate = 0.5f;
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REFLECTION;
    fact.SkillSpecs[0].SpecVar1 = 0.2f;  // not larger: the passive's rate stays
    fact.SkillSpecs[0].SpecVar2 = 0.9f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflectionRate, 0.5f);
    fact.SkillSpecs[0].SpecVar1 = 0.25f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflection, 0.25f);
    EXPECT_FLOAT_EQ(engine.DamageSpec.magicDamageReflectionRate, 0.9f);
    fact.Reset();
    engine.UpdateData(0.1f, 1.0f, true);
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
    EXPECT_FALSE(engine.IsDefenseSkill());

    engine.SetDefenseSkill(true);
    EXPECT_TRUE(engine.IsDefenseSkill());
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FALSE(engine.IsDefenseSkill());
    fact.Reset();
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FALSE(engine.SDefenseSkill.skillID.IsValidNativeID());
}

TEST_F(Step, ShieldFlagsOutliveTheirEffect) {
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_NONBLOW;
    fact.SkillSpecs[0].SpecFlag = 0x24;
    engine.UpdateData(0.1f, 1.0f, true);
    fact.Reset();
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHOLDBLOW(), 0x24u);
}

TEST_F(Step, DamageRateScalesPhysicalRangeAndDefenceRateFloorsAtOne) {
    engine.Damage = PAData(10, 20);
    engine.SumItem.Damage = PAData(5, 5);
    engine.CharData->PA(10);
    engine.Defense = 40;
    SkillFact& fact = Effect(0, kBuff, 10.0f);
    fact.EmType = SkillEMTypesEnum::EMFOR_PA;
    fact.MVar = 5.5f;
    fact.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DAMAGE_RATE;
    fact.SkillImpacts[0].AddOnVar = 0.5f;
    fact.SkillImpacts[1].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DEFENSE_RATE;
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
    EXPECT_EQ(engine.IncreaseHP, 0.0f);
}

TEST_F(Step, RegenerationCarriesFractions) {
    PAData gauge(10, 100);
    float carry = 0.7f;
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
    engine.UpdateData(0.1f, 1.0f, true);
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 95);  // int(97 - 1.2)
    EXPECT_NEAR(engine.IncreaseHP, -0.2f, 1e-5f);
}

TEST_F(Step, HitPointsNeverFallBelowOne) {
    Blow(2, StateBlowEnum::EMBLOW_POISON, 10.0f, 0.0f, -500.0f);
    engine.CharData->SHP.Min = 30;
    engine.CharData->SMP.Min = 0;
    engine.UpdateData(1.0f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 1);
    EXPECT_EQ(engine.GETMP(), 0);
    // An update at 0 HP raises it to 1; the caller runs it only while the character lives.
    engine.StateBlows[2].Reset();
    engine.CharData->SHP.Min = 0;
    engine.IncreaseHP = 0.0f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.GETHP(), 1);
}

TEST_F(Step, CurseStopsManaRegeneration) {
    engine.IncreaseRateMP = 0.01f;
    engine.IncreaseMP = 0.4f;
    Blow(0, StateBlowEnum::EMBLOW_CURSE, 10.0f, 0.0f, 0.0f);
    engine.CharData->SMP.Min = 100;
    // This step still regenerates at the old rate: 0.01 * 1000 * 0.1 = 1, carry 0.4.
    engine.UpdateData(0.1f, 1.0f, true);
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
    EXPECT_FLOAT_EQ(engine.StateMove, 0.5f);
    EXPECT_FLOAT_EQ(engine.StateDamage, 1.2f);
    EXPECT_FLOAT_EQ(engine.StateDelay, 1.5f);
    EXPECT_FLOAT_EQ(engine.GETMOVEVELO(), 1.25f);
    EXPECT_FLOAT_EQ(engine.GETATTVELO(), 0.5f);

    Blow(1, StateBlowEnum::EMBLOW_STUN, 10.0f, 0.0f, 0.0f);
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_TRUE(engine.IsStateStun);
    EXPECT_FLOAT_EQ(engine.StateMove, -0.2f);  // stun zeroes, numb in a later slot adds
}

TEST_F(Step, CoolDownsRunOut) {
    for (float delay : {0.1f, 5.0f}) {
        SkillDelayModel model;
        model.Id = SNativeID(1, static_cast<std::uint16_t>(delay * 10));
        model.Delay = delay;
        engine.MapSkillDelay.push_back(model);
    }
    engine.UpdateData(0.2f, 1.0f, true);
    ASSERT_EQ(engine.MapSkillDelay.size(), 1u);
    EXPECT_FLOAT_EQ(engine.MapSkillDelay[0].Delay, 4.8f);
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
    potion.itemQuestion.type = ItemQuestionTypeEnum::QUESTION_SPEED_UP;

    EXPECT_TRUE(engine.RECEIVE_QITEMFACT(SNativeID(7, 1), false));
    EXPECT_FALSE(engine.ItemQuestionFact.IsActive());
    EXPECT_FALSE(engine.RECEIVE_QITEMFACT(SNativeID(7, 3), false));
    EXPECT_FALSE(engine.RECEIVE_QITEMFACT(SNativeID(8, 8), false));

    EXPECT_TRUE(engine.RECEIVE_QITEMFACT(SNativeID(7, 2), true));
    EXPECT_TRUE(engine.ItemQuestionFact.MobGen);
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_FLOAT_EQ(engine.SkillMove, 0.5f);
    EXPECT_FLOAT_EQ(engine.AttackVelocity, 1.25f);  // 0.25, then the step's StateMove of 1
    EXPECT_FLOAT_EQ(engine.GetItemQuestionFactTime(), 1.0f);  // the update does not count it

    EXPECT_TRUE(engine.UPDATE_QITEMFACT(0.6f));
    EXPECT_FALSE(engine.UPDATE_QITEMFACT(0.6f));
    EXPECT_FALSE(engine.ItemQuestionFact.IsActive());
    EXPECT_TRUE(engine.UPDATE_QITEMFACT(0.6f));
}

TEST_F(Step, SlotsFromTheServerAreChecked) {
    Effect(13, kBuff, 1.0f);
    Blow(3, StateBlowEnum::EMBLOW_BURN, 1.0f, 0.0f, 0.0f);
    for (std::int32_t index : {-1, 14, 1000}) {
        engine.DISABLESKEFF(index);
        engine.DISABLEBLOW(index);
    }
    EXPECT_TRUE(engine.SkillFact[13].SNativeID.IsValidNativeID());
    engine.DISABLESKEFF(13);
    EXPECT_FALSE(engine.SkillFact[13].SNativeID.IsValidNativeID());
    engine.DISABLEBLOW(4);
    EXPECT_EQ(engine.StateBlows[3].blow, StateBlowEnum::EMBLOW_BURN);
    engine.DISABLEBLOW(3);
    EXPECT_EQ(engine.StateBlows[3].blow, StateBlowEnum::EMBLOW_NONE);
    EXPECT_FLOAT_EQ(engine.StateBlows[3].age, 1.0f);
}

TEST_F(Step, ResistanceEffectsStayGuarded) {
    engine.SumResistance = Resistance(250, 0, 0, 0, 0);
    SkillFact& fact = Effect(0, kBuff, 1.0f);
    fact.EmType = SkillEMTypesEnum::EMFOR_RESIST;
    fact.MVar = 5.0f;
    engine.UpdateData(0.1f, 1.0f, true);
    EXPECT_EQ(engine.SumResistanceSkill, Resistance(255, 5, 5, 5, 5));
    fact.MVar = 6.0f;
    EXPECT_THROW(engine.UpdateData(0.1f, 1.0f, true), std::overflow_error);
}

}  // namespace
}  // namespace rules_test
