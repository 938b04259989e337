/*
 * Covers the smaller character rules: initialisation and recovery, the movement option, item
 * slots, brightness, animation lookups, the elemental weapon, speed reads, and reset against
 * clean-up. The tests set fields of the bound engine directly and call one getter or action at a
 * time, mostly probing limits such as a slot outside the range or a negative speed. InitializeData
 * and InitializeRecovery share the same recovery formula. ResetData keeps the slot lists at their
 * size, while CleanUp empties them.
 */
#include <gtest/gtest.h>

#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

class SmallRules : public ::testing::Test {
protected:
    void SetUp() override { Bind(engine, CharacterClassEnum::BrawlerMale); }
    TestEngine engine;
};

// What each flag of InitializeData does to low gauges, a running blow and surplus experience.
TEST_F(SmallRules, InitializeDataFlags) {
    struct Case {
        bool isNew, isRegen, isInitNowEXP;
        // The expected outcomes: HP filled to its maximum, HP lifted to the 30 percent mark with
        // the blow cleared, and experience cut to the need.
        bool full, recovered, capped;
    };
    const Case cases[] = {
        {true, true, true, true, false, true},      {false, true, true, false, true, true},
        {false, true, false, false, true, false},   {false, false, true, false, false, true},
        {false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isNew << c.isRegen << c.isInitNowEXP);
        CharData& data = *engine.CharData;
        // One engine serves all rows, so HP, experience and the blow are set again before each
        // call.
        data.SHP.Min = 5;
        data.SExperience.Min = 99999;
        engine.StateBlows[0].blow = StateBlowEnum::EMBLOW_BURN;
        engine.InitializeData(c.isNew, c.isRegen, 1.0f, c.isInitNowEXP);

        const std::uint16_t max = data.SHP.Max;
        // Keeps the three outcomes apart: with a maximum of 21 the recovered value is 30 * 21 /
        // 100 + 1 = 7, above the untouched 5 and below 21.
        ASSERT_GT(max, 20);
        const std::uint16_t expected = c.full ? max
                                       : c.recovered
                                           ? static_cast<std::uint16_t>(30 * max / 100 + 1)
                                           : 5;
        EXPECT_EQ(data.SHP.Min, expected);
        // In the first row isNew and isRegen are both set and the burn survives, so a new
        // character is filled without going through recovery.
        EXPECT_EQ(engine.StateBlows[0].blow,
                  c.recovered ? StateBlowEnum::EMBLOW_NONE : StateBlowEnum::EMBLOW_BURN);
        EXPECT_EQ(data.SExperience.Max, 11000);  // the need of level 10
        EXPECT_EQ(data.SExperience.Min, c.capped ? 11000 : 99999);
    }
}

TEST_F(SmallRules, RecoveryRaisesLowGaugesAndClearsEffects) {
    CharData& data = *engine.CharData;
    // 10 percent is below the mark and is raised to 30 * 1000 / 100 + 1 = 301. MP at 500 is above
    // it and must not be lowered.
    data.SHP = PAData(100, 1000);
    data.SMP = PAData(500, 1000);
    data.SSP = PAData(0, 0);
    engine.SkillFact[2].SNativeID = SNativeID(1, 1);
    engine.PetSkillFactB.SNativeID = SNativeID(1, 2);
    engine.StateBlows[3].blow = StateBlowEnum::EMBLOW_POISON;
    engine.StateBlows[3].age = 4.0f;
    engine.InitializeRecovery(30);
    EXPECT_EQ(data.SHP.Min, 301);
    EXPECT_EQ(data.SMP.Min, 500);
    EXPECT_EQ(data.SSP.Min, 1);  // may pass a maximum of 0
    EXPECT_FALSE(engine.SkillFact[2].SNativeID.IsValidNativeID());
    EXPECT_FALSE(engine.PetSkillFactB.SNativeID.IsValidNativeID());
    EXPECT_EQ(engine.StateBlows[3].blow, StateBlowEnum::EMBLOW_NONE);
    // Only the kind of the blow is cleared. A leftover age means nothing once the kind is
    // EMBLOW_NONE.
    EXPECT_FLOAT_EQ(engine.StateBlows[3].age, 4.0f);
}

TEST_F(SmallRules, OptionMoveStaysWithinZeroToThree) {
    // A step is 0.1, so 2.95 would pass 3 and is cut to it. The limits compare exactly because the
    // value is set to them, not summed up to them.
    engine.OptionMove = 2.95f;
    engine.OptionMoveUp();
    EXPECT_EQ(engine.OptionMove, 3.0f);
    engine.OptionMoveUp();
    EXPECT_EQ(engine.OptionMove, 3.0f);
    engine.OptionMove = 0.05f;
    engine.OptionMoveDown();
    EXPECT_EQ(engine.OptionMove, 0.0f);
    engine.OptionMoveUp();
    EXPECT_FLOAT_EQ(engine.OptionMove, 0.1f);
}

TEST_F(SmallRules, SlotAccess) {
    auto potion = std::make_shared<ItemInfo>(SNativeID(9, 1));
    engine.CharData->InventoryItemsData[23] = potion;
    // The getter hands out a plain pointer to the object that the inventory's shared_ptr owns.
    EXPECT_EQ(engine.GetItemInfoFromInventoryItemSlot(23), potion.get());
    EXPECT_EQ(engine.GetItemInfoFromInventoryItemSlot(0), nullptr);
    // Slots run from 0 to 23; outside that range the getter answers with null and does not throw.
    EXPECT_EQ(engine.GetItemInfoFromInventoryItemSlot(24), nullptr);
    EXPECT_EQ(engine.GetItemInfoFromInventoryItemSlot(-1), nullptr);
    engine.CharData->InventoryItemsData.resize(5);  // a short list reads as empty slots
    EXPECT_EQ(engine.GetItemInfoFromInventoryItemSlot(20), nullptr);

    ItemInfo& helmet = engine.Equip(SimpleSlotEnum::HeadGear, SNativeID(1, 1));
    EXPECT_EQ(engine.GetItemInfoFromEquippedItemSlot(SimpleSlotEnum::HeadGear), &helmet);
    EXPECT_EQ(engine.GetItemInfoFromEquippedItemSlot(SimpleSlotEnum::Hand), nullptr);
    // Size is the count of slots, not a slot. Unlike the inventory getter, this one throws.
    EXPECT_THROW(engine.GetItemInfoFromEquippedItemSlot(SimpleSlotEnum::Size), std::out_of_range);
}

TEST_F(SmallRules, BrightnessFollowsTheSignOfThePoints) {
    // Points of 0 count as light; dark begins at -1.
    EXPECT_EQ(engine.GETBRIGHT(), BrightEnum::LightGood);
    engine.CharData->BrightPoints = -1;
    EXPECT_EQ(engine.GETBRIGHT(), BrightEnum::DarkEvil);
    EXPECT_EQ(engine.GETBRIGHTPER(), -1);
    EXPECT_EQ(engine.GETCROW(), CrowType::CROWPC);
    EXPECT_EQ(engine.GETBODYRADIUS(), 0.5f);
}

TEST_F(SmallRules, AnimationLookups) {
    const auto main = AnimationMainTypeEnum::AN_ATTACK;
    const auto sub = AnimationSubTypeEnum::AN_SUB_GAUNT;
    EXPECT_EQ(engine.GetAnimationCount(main, sub), 2);
    // ASSERT, not EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(engine.GetAnimation(main, sub).has_value());
    EXPECT_EQ(engine.GetAnimation(main, sub)->AnimDivNum, 2);  // the first one
    const auto list = engine.GetAnimationList(main, sub);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].AnimDivNum, 3);
    EXPECT_EQ(engine.GetAnimationCount(main, AnimationSubTypeEnum::AN_SUB_BOW), 0);
    EXPECT_FALSE(engine.GetAnimation(AnimationMainTypeEnum::AN_RUN, sub).has_value());
}

TEST_F(SmallRules, ElementalWeapon) {
    EXPECT_EQ(engine.GET_ELMT_ITEM(), nullptr);
    // This gauntlet is given no state blow, so the search passes over the right hand and finds the
    // shield in the left.
    engine.AddItem(SNativeID(2, 1), ItemTypeEnum::Gaunt, ItemAttackType::Gaunt);
    ItemObject& shield = engine.AddItem(SNativeID(2, 2), ItemTypeEnum::shield);
    shield.blow.stateBlow = StateBlowEnum::EMBLOW_FROZEN;
    engine.Equip(SimpleSlotEnum::RightHand, SNativeID(2, 1));
    engine.Equip(SimpleSlotEnum::LeftHand, SNativeID(2, 2));
    EXPECT_EQ(engine.GET_ELMT_ITEM(), &shield);
    ItemObject& burning = engine.AddItem(SNativeID(2, 3), ItemTypeEnum::Gaunt);
    burning.blow.stateBlow = StateBlowEnum::EMBLOW_BURN;
    engine.Equip(SimpleSlotEnum::RightHand, SNativeID(2, 3));
    // With an element in both hands the right one wins.
    EXPECT_EQ(engine.GET_ELMT_ITEM(), &burning);
}

TEST_F(SmallRules, SpeedAndStatReads) {
    engine.SumItem.IncreaseMoveSpeed = 5.0f;
    engine.SumItem.IncreaseAttackSpeed = 25.0f;
    engine.SumItem.Stats = CharStats(1, 1, 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(engine.GETMOVE_ITEM(), 0.5f);  // 5 / run speed 10
    EXPECT_FLOAT_EQ(engine.GETATT_ITEM(), 0.25f);
    // Base stats (5, 3, 2, 4, 1, 6) plus 1 from the items in each place.
    EXPECT_EQ(engine.GETSTATS_ADD(), CharStats(6, 4, 3, 5, 2, 7));
    engine.SumItem.IncreaseMoveSpeed = -5.0f;
    // A negative bonus reads as 0, so items cannot slow the character through this getter.
    EXPECT_EQ(engine.GETMOVE_ITEM(), 0.0f);
    engine.AttackVelocity = -2.0f;
    EXPECT_EQ(engine.GETATTVELO(), 0.0f);
}

TEST_F(SmallRules, ResetAndCleanUp) {
    engine.ActiveSkillID = SNativeID(3, 3);
    engine.ActionQuickSlots[1].actionEnum = ActionSlotEnum::EMACT_SLOT_DRUG;
    engine.EXPRate = 2.0f;
    engine.Learn(SNativeID(4, 4), 0);
    engine.ResetData();
    EXPECT_TRUE(engine.CharData->ExpSkills.empty());
    EXPECT_FALSE(engine.ActiveSkillID.IsValidNativeID());
    EXPECT_EQ(engine.AniMainTypeSkill, AnimationMainTypeEnum::AN_NONE);
    // The three slots stay and are only made invalid, so indexing them after ResetData still
    // works. After CleanUp it does not.
    EXPECT_EQ(engine.ActionQuickSlots.size(), 3u);
    EXPECT_FALSE(engine.ActionQuickSlots[1].Valid());
    EXPECT_EQ(engine.DamageRate, 1.0f);
    EXPECT_EQ(engine.EXPRate, 2.0f);  // kept; each step sets it

    engine.CleanUp();
    EXPECT_TRUE(engine.SkillFact.empty());
    EXPECT_TRUE(engine.StateBlows.empty());
    EXPECT_TRUE(engine.ActionQuickSlots.empty());
    EXPECT_EQ(engine.DamagePhysics, PAData());
}

}  // namespace
}  // namespace rules_test
