/*
 * Checks the sums a character engine takes over equipped items and learned passive skills. The
 * fixture binds a shaman and defines five items, and each test equips or learns what it needs.
 * Equip and Learn recompute nothing, so an expectation holds only after SUM_ITEM, SUM_PASSIVE,
 * SumAddition or InitializeData has run. The results are then read from SumItem and SumPassive.
 */
#include <gtest/gtest.h>

#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

const SNativeID kSword(2, 2);
const SNativeID kSpear(2, 4);
const SNativeID kBow(2, 3);
const SNativeID kArrow(3, 1);
const SNativeID kTalisman(3, 2);

class Sums : public ::testing::Test {
protected:
    void SetUp() override {
        Bind(engine, CharacterClassEnum::ShamanMale);
        engine.AddItem(kSword, ItemTypeEnum::Sword, ItemAttackType::Sword).damage = PAData(10, 20);
        engine.AddItem(kSpear, ItemTypeEnum::Spear, ItemAttackType::Spear).damage = PAData(7, 9);
        engine.AddItem(kBow, ItemTypeEnum::Bow, ItemAttackType::Bow).damage = PAData(5, 6);
        ItemObject& arrow = engine.AddItem(kArrow, ItemTypeEnum::Arrow);
        arrow.damage = PAData(1, 2);
        arrow.hitRate = 4;
        ItemObject& talisman = engine.AddItem(kTalisman, ItemTypeEnum::Talisman);
        talisman.damage = PAData(3, 3);
        talisman.defense = -2;
    }
    // Learns the skill and returns its definition for the test to fill in. The level is an index
    // into the per-level tables, so a test that passes 2 has to fill entry 2.
    SkillBase& Passive(SNativeID id, std::uint16_t level) {
        engine.Learn(id, level);
        return engine.AddSkill(id, SkillRoleEnum::PASSIVE);
    }
    TestEngine engine;
};

TEST_F(Sums, EmptyEquipmentSumsToZero) {
    engine.SUM_ITEM();
    EXPECT_EQ(engine.SumItem.Damage, PAData(0, 0));
    EXPECT_EQ(engine.SumItem.Defense, 0);
    EXPECT_EQ(engine.SumItem.HitRate, 0);
    EXPECT_EQ(engine.SumItem.AvoidRate, 0);
}

TEST_F(Sums, AmmunitionCountsOnlyWithItsWeapon) {
    struct Case {
        SNativeID right, left;
        PAData damage;
        std::int32_t hit, defense;
    };
    // Bow and arrow add up to 5 + 1 and 6 + 2, plus the arrow's hit rate of 4. Spear and talisman
    // give 7 + 3 and 9 + 3, with the talisman's defense of -2. In a mismatched pair the weapon
    // counts alone, and an arrow without a weapon adds nothing.
    const Case cases[] = {
        {kBow, kArrow, PAData(6, 8), 4, 0},         {kSword, kArrow, PAData(10, 20), 0, 0},
        {kSpear, kTalisman, PAData(10, 12), 0, -2}, {kBow, kTalisman, PAData(5, 6), 0, 0},
        {SNativeID(), kArrow, PAData(0, 0), 0, 0},
    };
    for (const Case& c : cases) {
        // Empties all slots first. The last case equips no right hand and would otherwise inherit
        // the bow of the case before.
        engine.CharData->EquippedItemsData.assign(7, nullptr);
        if (c.right.IsValidNativeID())
            engine.Equip(SimpleSlotEnum::RightHand, c.right);
        engine.Equip(SimpleSlotEnum::LeftHand, c.left);
        engine.SUM_ITEM();
        EXPECT_EQ(engine.SumItem.Damage, c.damage);
        EXPECT_EQ(engine.SumItem.HitRate, c.hit);
        EXPECT_EQ(engine.SumItem.Defense, c.defense);
    }
}

TEST_F(Sums, PassiveFollowsTheWeaponInHand) {
    SkillBase& mastery = Passive(SNativeID(50, 1), 0);
    // Ties the bonus to a sword in the right hand, so it has to stay 0 while the spear is held.
    mastery.useRightItem = SkillAttackTypeEnum::SKILLATT_SWORD;
    mastery.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_DEFENSE;
    mastery.skillApplySettings.dataLevel[0].basicVar = 12.0f;
    engine.Equip(SimpleSlotEnum::RightHand, kSpear);
    engine.InitializeData(false, false, 1.0f, true);
    EXPECT_EQ(engine.SumPassive.defense, 0);
    // Serves as the baseline. SetUp gives neither weapon a defense, so the change from spear to
    // sword may raise this only by the passive's 12.
    const std::int32_t defense = engine.Defense;
    engine.Equip(SimpleSlotEnum::RightHand, kSword);
    EXPECT_EQ(engine.SumPassive.defense, 0);  // until the next recomputation
    engine.InitializeData(false, false, 1.0f, true);
    EXPECT_EQ(engine.SumPassive.defense, 12);
    EXPECT_EQ(engine.Defense, defense + 12);
}

TEST_F(Sums, FirstEqualReflectionKeepsItsRate) {
    // Two skills share the reflection 0.2 but have the rates 0.5 and 0.9. An equal value must not
    // replace the one already taken, so the first skill's 0.5 stays.
    for (float rate : {0.5f, 0.9f}) {
        SkillBase& skill = Passive(SNativeID(51, rate > 0.6f ? 2 : 1), 0);
        skill.skillApplySettings.specs[2].specAddOnEnum =
            SkillSpecAddOnEnum::EMSPECA_PSY_DAMAGE_REFLECTION;
        skill.skillApplySettings.specs[2].spec[0].var1 = 0.2f;
        skill.skillApplySettings.specs[2].spec[0].var2 = rate;
    }
    engine.SUM_PASSIVE();
    EXPECT_FLOAT_EQ(engine.SumPassive.damageSpec->psyDamageReflection, 0.2f);
    EXPECT_FLOAT_EQ(engine.SumPassive.damageSpec->psyDamageReflectionRate, 0.5f);
}

TEST_F(Sums, PassiveBonusKinds) {
    // Learned at level 2, so the values below go into entry 2 of each table.
    SkillBase& skill = Passive(SNativeID(52, 1), 2);
    SkillApply& apply = skill.skillApplySettings;
    apply.basicType = SkillEMTypesEnum::EMFOR_HP;
    // Whole-number sums drop the fraction toward zero: 150.7 counts as 150, the -3.7 below as -3
    // and the 2.9 as 2.
    apply.dataLevel[2].basicVar = 150.7f;
    // This one impact raises the HP, MP and SP rates alike, each by 0.25.
    apply.impacts[0].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_VARAP;
    apply.impacts[0].addOnVar[2] = 0.25f;
    apply.impacts[1].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_PA;
    apply.impacts[1].addOnVar[2] = -3.7f;
    apply.impacts[2].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_RESIST;
    // A single value goes to all five resistances.
    apply.impacts[2].addOnVar[2] = 6.0f;
    apply.impacts[3].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_CHANGESTATS;
    apply.impacts[3].addOnVar[2] = 99.0f;
    apply.specs[0].specAddOnEnum = SkillSpecAddOnEnum::EMSPECA_PIERCE;
    apply.specs[0].spec[2].var1 = 2.9f;
    apply.specs[1].specAddOnEnum = SkillSpecAddOnEnum::EMSPECA_ATTACKVELO;
    apply.specs[1].spec[2].var1 = 0.5f;
    apply.specs[2].specAddOnEnum = SkillSpecAddOnEnum::EMSPECA_MAGIC_DAMAGE_REDUCE;
    apply.specs[2].spec[2].var1 = 0.4f;

    SkillBase& weak = Passive(SNativeID(52, 2), 0);
    weak.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_MP;
    weak.skillApplySettings.dataLevel[0].basicVar = -5.0f;  // as a 16-bit number: 65531
    Passive(SNativeID(52, 3), 0).skillRole = SkillRoleEnum::NORMAL;

    engine.SUM_PASSIVE();
    const SPassiveSkillData& sum = engine.SumPassive;
    EXPECT_EQ(sum.hP, 150);
    EXPECT_EQ(sum.mP, 65531);
    EXPECT_FLOAT_EQ(sum.increaseRateHP, 0.25f);
    EXPECT_FLOAT_EQ(sum.increaseRateMP, 0.25f);
    EXPECT_FLOAT_EQ(sum.increaseRateSP, 0.25f);
    EXPECT_EQ(sum.pA, -3);
    EXPECT_EQ(sum.sumResist, Resistance(6, 6, 6, 6, 6));
    EXPECT_EQ(sum.pierce, 2);
    EXPECT_FLOAT_EQ(sum.attackVelocity, -0.5f);
    EXPECT_FLOAT_EQ(sum.damageSpec->magicDamageReduce, 0.4f);
}

TEST_F(Sums, NoPassivesOnAVehicle) {
    SkillBase& skill = Passive(SNativeID(53, 1), 0);
    skill.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_HITRATE;
    skill.skillApplySettings.dataLevel[0].basicVar = 9.0f;
    engine.IsVehicle = true;
    engine.SUM_PASSIVE();
    EXPECT_EQ(engine.SumPassive.hit, 0);
    // The same skill now counts with 9, which shows that the 0 before came from the vehicle and
    // not from the setup.
    engine.IsVehicle = false;
    engine.SUM_PASSIVE();
    EXPECT_EQ(engine.SumPassive.hit, 9);
}

TEST_F(Sums, LevelsBeyondTheTablesFailTheSum) {
    // Level 9 lies past the end of the per-level tables.
    Passive(SNativeID(54, 1), 9);
    try {
        engine.SumAddition(1.0f);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        // Searching backward from position 0 can only match at the very start, so this checks the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(error.what()).rfind("SumAddition() error! ", 0), 0u);
    }
}

TEST_F(Sums, ResistanceSumsStayWithinAByte) {
    // One bonus of 200 fits in a byte, but two make 400, above 255. The sum has to throw instead
    // of wrapping around to 144.
    SkillBase& skill = Passive(SNativeID(55, 1), 0);
    skill.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_RESIST;
    skill.skillApplySettings.dataLevel[0].basicVar = 200.0f;
    Passive(SNativeID(55, 2), 0).skillApplySettings = skill.skillApplySettings;
    EXPECT_THROW(engine.SUM_PASSIVE(), std::overflow_error);
}

}  // namespace
}  // namespace rules_test
