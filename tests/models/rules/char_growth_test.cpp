/*
 * Exercises character growth: the experience table, level-ups, stat points, and the learning,
 * raising and mastering of skills. A test writes its inputs straight into engine.CharData,
 * engine.constants or a skill made with AddSkill, calls a rule and reads the same fields back, so
 * CharData is both input and result. The skill tests rest on levels counted from 0, where step 0
 * holds the price and terms of learning. The last test runs a table of cases against one engine
 * and therefore restores the state before each case.
 */
#include <gtest/gtest.h>

#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

const SNativeID kSkill(40, 1);
const SNativeID kPrerequisite(40, 2);

// GoogleTest builds a new fixture, and with it a new engine, for each test, so a changed constant
// or table does not carry over. The bound swordsman starts at level 10 with the stats (5, 3, 2, 4,
// 1, 6), and the expected numbers below depend on both.
class Growth : public ::testing::Test {
protected:
    void SetUp() override { Bind(engine, CharacterClassEnum::SwordsmanFemale); }
    TestEngine engine;
};

TEST_F(Growth, ExperienceTable) {
    engine.constants.MaxLevel = 5;
    // The table values seen in these tests follow (level + 1) * 1000: 5000 here, then 12000 for
    // level 11 and 13000 for level 12 further down.
    EXPECT_EQ(engine.GLNEEXEXP(4), 5000);
    // The cap itself already needs nothing, so the last level with a need is MaxLevel - 1.
    EXPECT_EQ(engine.GLNEEXEXP(5), 0);
    // The cap is tested before the table is read, which is why 60 gives 0 here and throws once
    // MaxLevel is 80.
    EXPECT_EQ(engine.GLNEEXEXP(60), 0);
    engine.constants.MaxLevel = 80;  // longer than the table
    EXPECT_THROW(engine.GLNEEXEXP(60), std::out_of_range);
    // A negative level lies below the cap, so it gets as far as the lookup and fails there.
    EXPECT_THROW(engine.GLNEEXEXP(-1), std::out_of_range);
}

TEST_F(Growth, LevelUpSpendsTheExperienceOfTheOldLevel) {
    CharData& data = *engine.CharData;
    // The need of the current level is lowered to 1000, so 1200 points pay for one level and leave
    // 200.
    engine.constants.EXPTable[10] = 1000;
    data.SExperience.Min = 1200;
    data.StatsPoints = 1;
    data.SkillPoints = 4;
    data.SHP.Min = 1;
    data.SMP.Min = 0;
    EXPECT_TRUE(engine.VALID_LEVEL_UP());
    // Read before LEVELUP, which recomputes the maximum for the new level.
    const std::uint16_t maxHP = data.SHP.Max;

    engine.LEVELUP(true);
    EXPECT_EQ(data.Level, 11);
    // Min is 1200 - 1000 = 200 and Max is the need of level 11, not that of level 10.
    EXPECT_EQ(data.SExperience, PAFData(200, 12000));
    // A level grants 3 stat points (1 + 3) and 1 skill point (4 + 1), added to what was left
    // unspent.
    EXPECT_EQ(data.StatsPoints, 4);
    EXPECT_EQ(data.SkillPoints, 5u);
    EXPECT_GT(data.SHP.Max, maxHP);  // one more level of growth
    // HP started at 1 and MP at 0, so equality with the new maxima shows that the gauges are
    // filled after the maxima have grown.
    EXPECT_EQ(data.SHP.Min, data.SHP.Max);
    EXPECT_EQ(data.SMP.Min, data.SMP.Max);
    EXPECT_EQ(data.SSP.Min, data.SSP.Max);
    EXPECT_FALSE(engine.VALID_LEVEL_UP());
}

// No test of sufficiency: the experience short of the need stays, below 0, with either flag.
TEST_F(Growth, LevelUpShortOfExperienceLeavesItNegative) {
    for (const bool initNowExp : {true, false}) {
        SCOPED_TRACE(initNowExp);
        // The first pass leaves the character at level 11, so the level has to be put back for the
        // second flag.
        engine.CharData->Level = 10;
        engine.constants.EXPTable[10] = 1000;
        engine.CharData->SExperience.Min = 900;
        engine.LEVELUP(initNowExp);
        EXPECT_EQ(engine.CharData->Level, 11);
        // 900 - 1000 = -100: the flag limits experience from above only. A caller that wants no
        // debt asks VALID_LEVEL_UP first.
        EXPECT_EQ(engine.CharData->SExperience.Min, -100);
    }
}

// Without the flag the experience beyond the new level's need is kept; with it, capped.
TEST_F(Growth, LevelUpWithoutInitNowExpKeepsSurplusExperience) {
    CharData& data = *engine.CharData;
    engine.constants.EXPTable[10] = 1000;
    data.SExperience.Min = 30000;
    engine.LEVELUP(false);
    EXPECT_EQ(data.Level, 11);
    // 30000 - 1000 = 29000 stays although level 11 needs only 12000.
    EXPECT_EQ(data.SExperience, PAFData(29000, 12000));
    EXPECT_EQ(data.SHP.Min, data.SHP.Max);

    data.SExperience.Min = 40000;
    engine.LEVELUP(true);
    EXPECT_EQ(data.Level, 12);
    // The second call pays the need of level 11: 40000 - 12000 = 28000, which the flag then cuts
    // to 13000, the need of level 12.
    EXPECT_EQ(data.SExperience, PAFData(13000, 13000));
}

TEST_F(Growth, NoLevelUpAtTheCap) {
    CharData& data = *engine.CharData;
    // Level 50 has reached the cap set by the fixture, so LEVELUP must leave both the level and
    // the experience untouched.
    data.Level = 50;
    data.SExperience.Min = 123456;
    engine.LEVELUP(true);
    EXPECT_EQ(data.Level, 50);
    EXPECT_EQ(data.SExperience.Min, 123456);
    EXPECT_EQ(engine.GET_LEVEL_UP_EXP(), 0);
    EXPECT_FALSE(engine.VALID_LEVEL_UP());
}

TEST_F(Growth, StatsUpRaisesStatsAndMirrors) {
    CharData& data = *engine.CharData;
    data.StatsPoints = 10;
    const CharStats before = engine.SumStats;
    // The price is the sum of the raised stats, 2 + 1 = 3 points. The first value of CharStats is
    // Pow and the fourth is Dex.
    engine.STATSUP(CharStats(2, 0, 0, 1, 0, 0));
    EXPECT_EQ(data.StatsPoints, 7);
    EXPECT_EQ(data.Stats, CharStats(7, 3, 2, 5, 1, 6));
    // ChaPower, ChaDex and ChaStrong repeat parts of Stats and have to move with it; ChaStrong
    // stays 3 because the second value was not raised.
    EXPECT_EQ(data.ChaPower, 7);
    EXPECT_EQ(data.ChaDex, 5);
    EXPECT_EQ(data.ChaStrong, 3);
    // The sums follow within STATSUP itself, with no UpdateData call in between.
    EXPECT_EQ(engine.SumStats.Pow, before.Pow + 2);
    EXPECT_EQ(engine.SumStats.Dex, before.Dex + 1);
}

TEST_F(Growth, StatsUpNeverWrapsThePoints) {
    engine.CharData->StatsPoints = 2;
    engine.STATSUP(CharStats(3, 0, 0, 0, 0, 0));
    // 3 points are asked with 2 left: the raise is applied in full (5 + 3 = 8) and the remainder
    // stops at 0 instead of wrapping around.
    EXPECT_EQ(engine.CharData->StatsPoints, 0);
    EXPECT_EQ(engine.CharData->ChaPower, 8);
}

TEST_F(Growth, LearningCostsTheFirstStep) {
    SkillBase& skill = engine.AddSkill(kSkill, SkillRoleEnum::PASSIVE);
    skill.skillLearnSettings.levelStep[0].skp = 3;
    skill.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_HITRATE;
    skill.skillApplySettings.dataLevel[0].basicVar = 4.0f;
    CharData& data = *engine.CharData;
    data.SkillPoints = 2;
    engine.LEARN_SKILL(kSkill);
    // 2 points do not cover the price of 3, so nothing is learned.
    EXPECT_TRUE(data.ExpSkills.empty());

    data.SkillPoints = 7;
    const std::int32_t hit = engine.Hit;
    engine.LEARN_SKILL(kSkill);
    ASSERT_EQ(data.ExpSkills.size(), 1u);
    // 7 - 3 = 4. The second call below pays 3 again and leaves 1.
    EXPECT_EQ(data.SkillPoints, 4u);
    EXPECT_EQ(engine.SumPassive.hit, 4);  // a passive recomputes at once
    EXPECT_GT(engine.Hit, hit);
    engine.LEARN_SKILL(kSkill);  // appended again, as written
    EXPECT_EQ(data.ExpSkills.size(), 2u);
    EXPECT_EQ(data.SkillPoints, 1u);

    // An id without a definition changes neither the list nor the points.
    engine.LEARN_SKILL(SNativeID(99, 1));
    EXPECT_EQ(data.ExpSkills.size(), 2u);
}

TEST_F(Growth, QuestLearningIsFree) {
    engine.AddSkill(kSkill);
    engine.CharData->SkillPoints = 0;
    EXPECT_FALSE(engine.LEARN_SKILL_QUEST(SNativeID(99, 1)));
    EXPECT_TRUE(engine.LEARN_SKILL_QUEST(kSkill));
    // A skill learned by quest starts at level 0, so it satisfies a question for level 0 but not
    // for level 1.
    EXPECT_TRUE(engine.ISLEARNED_SKILL(kSkill, 0));
    EXPECT_FALSE(engine.ISLEARNED_SKILL(kSkill, 1));
}

TEST_F(Growth, RaisingASkillCostsTheNamedStepButAddsOneLevel) {
    SkillBase& skill = engine.AddSkill(kSkill);
    skill.skillLearnSettings.levelStep[5].skp = 6;
    engine.Learn(kSkill, 2);
    engine.CharData->SkillPoints = 5;
    // The second argument picks the step whose price is paid, not the level to reach: with 6
    // points step 5 would be paid, yet the level would go from 2 to 3.
    engine.LVLUP_SKILL(kSkill, 5);
    EXPECT_EQ(engine.GETLEARNED_SKILL(kSkill)->Level, 2);
    engine.CharData->SkillPoints = 10;
    engine.LVLUP_SKILL(kSkill, 5);
    EXPECT_EQ(engine.GETLEARNED_SKILL(kSkill)->Level, 3);
    EXPECT_EQ(engine.CharData->SkillPoints, 4u);
    // Index 9 is past the steps and throws before any points are taken; 4 are still there
    // afterwards.
    EXPECT_THROW(engine.LVLUP_SKILL(kSkill, 9), std::out_of_range);
    engine.LVLUP_SKILL(kPrerequisite, 1);  // neither defined nor learned: nothing
    EXPECT_EQ(engine.CharData->SkillPoints, 4u);
}

TEST_F(Growth, MasteredSkills) {
    SkillBase& skill = engine.AddSkill(kSkill);
    skill.maxLevel = 3;
    EXPECT_FALSE(engine.ISMASTER_SKILL(kSkill));
    engine.Learn(kSkill, 1);
    EXPECT_FALSE(engine.ISMASTER_SKILL(kSkill));
    // With maxLevel 3 the levels run 0, 1, 2, so level 2 is already the last.
    engine.GETLEARNED_SKILL(kSkill)->Level = 2;
    EXPECT_TRUE(engine.ISMASTER_SKILL(kSkill));
    EXPECT_EQ(engine.CHECKLEARNABLE_SKILL(kSkill), SkillLearnCheckEnum::EMSKILL_LEARN_MAX);
    skill.maxLevel = 20;
    engine.GETLEARNED_SKILL(kSkill)->Level = 8;
    // Level 8 counts as mastered even though maxLevel 20 leaves room, so a second limit holds
    // beside maxLevel.
    EXPECT_TRUE(engine.ISMASTER_SKILL(kSkill));
    EXPECT_EQ(engine.CHECKLEARNABLE_SKILL(kSkill), SkillLearnCheckEnum::EMSKILL_LEARN_MAX);
}

TEST_F(Growth, LearnabilityChecksInOrder) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and get everything
        // through their two parameters.
        void (*arrange)(TestEngine&, SkillBase&);
        SkillLearnCheckEnum result;
    };
    const Case cases[] = {
        {"fit to learn", [](TestEngine&, SkillBase&) {}, SkillLearnCheckEnum::EMSKILL_LEARN_OK},
        {"undefined", [](TestEngine& e, SkillBase&) { e.skills.clear(); },
         SkillLearnCheckEnum::EMSKILL_LEARN_UNKNOWN},
        // Class comes before brightness and before every term.
        {"other class, dark, poor",
         [](TestEngine& e, SkillBase& s) {
             // Three conditions fail at once; the result names the first one checked, which fixes
             // the order.
             s.skillLearnSettings.Class = CharacterClassEnum::Archer;
             s.skillLearnSettings.bright = BrightEnum::DarkEvil;
             e.CharData->SkillPoints = 0;
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTCLASS},
        {"wrong brightness",
         [](TestEngine& e, SkillBase& s) {
             s.skillLearnSettings.bright = BrightEnum::DarkEvil;
             e.CharData->SkillPoints = 0;
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTBRIGHT},
        {"dark skill for a dark character",
         [](TestEngine& e, SkillBase& s) {
             s.skillLearnSettings.bright = BrightEnum::DarkEvil;
             e.CharData->BrightPoints = -1;
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_OK},
        {"level 9 for a level-10 step",
         [](TestEngine& e, SkillBase& s) {
             s.skillLearnSettings.levelStep[0].level = 10;
             e.CharData->Level = 9;
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM},
        {"too few points", [](TestEngine& e, SkillBase&) { e.CharData->SkillPoints = 0; },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM},
        {"stats short",
         [](TestEngine& e, SkillBase& s) {
             // One above the current sum, so the case fails whatever stats the fixture binds.
             s.skillLearnSettings.levelStep[0].stats = CharStats(e.SumStats.Pow + 1, 0, 0, 0, 0, 0);
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM},
        {"prerequisite missing",
         [](TestEngine&, SkillBase& s) { s.skillLearnSettings.skill = kPrerequisite; },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM},
        {"prerequisite too low",
         [](TestEngine& e, SkillBase& s) {
             s.skillLearnSettings.skill = kPrerequisite;
             // The number is compared directly with the learned level: 1 is too low here and 2
             // passes in the next case.
             s.skillLearnSettings.levelStep[0].skillLevel = 2;
             e.AddSkill(kPrerequisite);
             e.Learn(kPrerequisite, 1);
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM},
        {"prerequisite high enough",
         [](TestEngine& e, SkillBase& s) {
             s.skillLearnSettings.skill = kPrerequisite;
             s.skillLearnSettings.levelStep[0].skillLevel = 2;
             e.AddSkill(kPrerequisite);
             e.Learn(kPrerequisite, 2);
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_OK},
        // A learned skill is judged by the step of its next level.
        {"next step asks more",
         [](TestEngine& e, SkillBase& s) {
             // The skill is learned at level 3, so step 4 is judged, and its level 30 is above the
             // character's 10.
             s.skillLearnSettings.levelStep[4].level = 30;
             e.Learn(kSkill, 3);
         },
         SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine, so definitions, learned skills and points left by the
        // previous case must go first.
        engine.skills.clear();
        engine.CharData->ExpSkills.clear();
        engine.CharData->SkillPoints = 5;
        engine.CharData->Level = 10;
        engine.CharData->BrightPoints = 0;
        SkillBase& skill = engine.AddSkill(kSkill);
        // The character is SwordsmanFemale and the skill asks for Swordsman, so the class test has
        // to match more than equal values.
        skill.skillLearnSettings.Class = CharacterClassEnum::Swordsman;
        skill.skillLearnSettings.bright = BrightEnum::LightGood;
        // Runs after the defaults so that a case can override them.
        c.arrange(engine, skill);
        EXPECT_EQ(engine.CHECKLEARNABLE_SKILL(kSkill), c.result);
    }
}

}  // namespace
}  // namespace rules_test
