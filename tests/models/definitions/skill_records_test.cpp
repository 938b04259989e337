/*
 * Pins the values that skill and crow definitions start with. Each test builds objects by default
 * construction and reads their members directly, so no game data has to be loaded. The skill tests
 * go from single settings to the per-level tables inside the apply and learn settings, then show
 * that copies don't share those tables. The last test covers the crow record and the resetting of
 * a damage spec.
 */
#include <gtest/gtest.h>

#include "models/definitions/crow.h"
#include "models/definitions/damage_spec.h"
#include "models/definitions/skill_base.h"

namespace {

using namespace ZOR::Mobile;
using GameModels::SkillBase;

TEST(SkillRecordsTest, NewDefinitionDefaults) {
    const SkillBase skill;
    EXPECT_FALSE(skill.Data().IsValidNativeID());
    EXPECT_EQ(skill.MaxLevel(), 9u);
    EXPECT_EQ(skill.TargetRange(), 50);
    EXPECT_EQ(skill.SkillApply(), Enumerators::SkillApplyEnum::MAGIC);
    EXPECT_EQ(skill.SkillTarget(), Enumerators::SkillTargetEnum::TAR_SPEC);
    EXPECT_EQ(skill.SkillSide(), Enumerators::SkillSideEnum::ENEMY);
    EXPECT_EQ(skill.SkillArea(), Enumerators::SkillAreaEnum::SELF);
    EXPECT_EQ(skill.UseLeftItem(), Enumerators::SkillAttackTypeEnum::SKILLATT_NOCARE);
    EXPECT_EQ(skill.UseRightItem(), Enumerators::SkillAttackTypeEnum::SKILLATT_NOCARE);
}

TEST(SkillRecordsTest, LevelTablesAreBuiltFull) {
    const SkillBase skill;
    const auto& apply = skill.skillApplySettings;
    ASSERT_EQ(apply.dataLevel.size(), 9u);
    for (const auto& level : apply.dataLevel) {
        EXPECT_EQ(level.applyNum, 1);
        EXPECT_EQ(level.tarNum, 1);
        EXPECT_EQ(level.useHP + level.useMP + level.useSP + level.useArrowNum + level.useCharmNum,
                  0);
    }
    EXPECT_EQ(apply.stateBlows.size(), 9u);
    // ASSERT ends the test on a wrong size, so the indexing below can't run past a short vector.
    // Index 4 is the last of five impacts, as index 8 further down is the last of nine levels.
    ASSERT_EQ(apply.impacts.size(), 5u);
    EXPECT_EQ(apply.impacts[4].addOnVar.size(), 9u);
    EXPECT_EQ(apply.impacts[4].addOnVar2.size(), 9u);
    ASSERT_EQ(apply.specs.size(), 5u);
    ASSERT_EQ(apply.specs[0].spec.size(), 9u);
    const auto& spec = apply.specs[0].spec[8];
    EXPECT_EQ(spec.var1, 0.0f);
    EXPECT_EQ(spec.var2, 0.0f);
    EXPECT_EQ(spec.var3, 1.0f);
    EXPECT_EQ(spec.var4, 1.0f);

    const auto& learn = skill.skillLearnSettings;
    EXPECT_EQ(learn.bright, Enumerators::BrightEnum::BothNeutral);
    EXPECT_EQ(learn.Class, Enumerators::CharacterClassEnum::None);
    EXPECT_FALSE(learn.skill.IsValidNativeID());
    ASSERT_EQ(learn.levelStep.size(), 9u);
    for (const auto& step : learn.levelStep) {
        EXPECT_EQ(step.level, 1u);
        EXPECT_EQ(step.skp, 1u);
    }
}

TEST(SkillRecordsTest, CopiesOwnTheirTables) {
    SkillBase a;
    SkillBase b = a;
    // Only the copy is written to. The checks then look at the same slot in the original and at
    // the next slot, spec[3], in the copy, so both sharing between objects and sharing between
    // levels would show.
    b.skillApplySettings.specs[1].spec[2].nativeId = {5, 5};
    b.skillLearnSettings.skill = {1, 2};
    b.skillApplySettings.dataLevel[0].useMP = 9;
    EXPECT_FALSE(a.skillApplySettings.specs[1].spec[2].nativeId.IsValidNativeID());
    EXPECT_FALSE(b.skillApplySettings.specs[1].spec[3].nativeId.IsValidNativeID());
    EXPECT_FALSE(a.skillLearnSettings.skill.IsValidNativeID());
    EXPECT_EQ(a.skillApplySettings.dataLevel[0].useMP, 0);
}

TEST(CrowRecordsTest, DefaultsAndReset) {
    const GameModels::Crow crow;
    EXPECT_FALSE(crow.Data.IsValidNativeID());
    EXPECT_FALSE(crow.Skill.IsValidNativeID());
    EXPECT_FALSE(crow.GenItem.has_value());
    EXPECT_FALSE(crow.QGenItem.has_value());
    EXPECT_TRUE(GameModels::SGItemSpec().isSpecId);

    // Six different positive values add up to 21, so a single field that Reset left alone would
    // keep the sum below above zero.
    GameModels::DamageSpec spec{1, 2, 3, 4, 5, 6};
    spec.Reset();
    EXPECT_EQ(spec.psyDamageReduce + spec.psyDamageReflection + spec.psyDamageReflectionRate +
                  spec.magicDamageReduce + spec.magicDamageReflection +
                  spec.magicDamageReflectionRate,
              0.0f);
}

}  // namespace
