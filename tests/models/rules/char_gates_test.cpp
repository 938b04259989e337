/*
 * Exercises the gates that decide whether an attack or a skill may start, and the booking of what
 * it costs. BEGIN_ATTACK decides and spends ammunition in the same call, CHECKSKILL only decides,
 * and ACCOUNTSKILL books cool-down, ammunition, HP and MP without asking whether they can be
 * afforded. The fixture's tests share one bound archer and a log of turn-count events, so they can
 * tell a refusal that left things alone from one that had already spent something. The closing
 * tests feed chosen numbers to the delay, range and damage calculations.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

const SNativeID kBow(2, 3);
const SNativeID kSword(2, 2);
const SNativeID kArrow(3, 1);
const SNativeID kTalisman(3, 2);
const SNativeID kSkill(20, 1);

// GoogleTest builds a new fixture for every test, so the engine, gauges and event log start afresh
// each time. Within a test they carry over from call to call.
class Gates : public ::testing::Test {
protected:
    void SetUp() override {
        Bind(engine, CharacterClassEnum::ArcherFemale);
        // The base SP price of one plain strike, to which the weapon's requiredSP is added. With
        // the bow's 0 a strike costs 2, with the sword's 3 it costs 5.
        engine.constants.BasicDisSP = 2;
        engine.AddItem(kBow, ItemTypeEnum::Bow, ItemAttackType::Bow).requiredSP = 0;
        engine.AddItem(kSword, ItemTypeEnum::Sword, ItemAttackType::Sword).requiredSP = 3;
        engine.AddItem(kArrow, ItemTypeEnum::Arrow);
        engine.AddItem(kTalisman, ItemTypeEnum::Talisman);
        // Records the slot and the count left after each change. The callback holds this, which
        // works because the engine and the log belong to the same fixture object.
        engine.OnUpdateItemEquippedTurnNum.Add(
            [this](std::int32_t slot, std::uint16_t count) { events.emplace_back(slot, count); });
        Gauges(500, 500, 500);
    }
    // Sets the current values only; the maximum stays 1000, so no gauge is full and a change in
    // either direction would show.
    void Gauges(std::uint16_t hp, std::uint16_t mp, std::uint16_t sp) {
        engine.CharData->SHP = PAData(hp, 1000);
        engine.CharData->SMP = PAData(mp, 1000);
        engine.CharData->SSP = PAData(sp, 1000);
    }
    // A learned normal skill whose level-0 costs the test fills in.
    SkillApplyDataLevel& LearnSkill() {
        SkillBase& skill = engine.AddSkill(kSkill);
        skill.grade = 10;
        engine.Learn(kSkill, 0);
        // The reference points into the engine's own skill, so costs written through it after this
        // call are what the gates read.
        return skill.skillApplySettings.dataLevel[0];
    }
    // Needs a skill already added, since back() on an empty container is undefined. It returns the
    // last one added.
    SkillBase& Skill() { return engine.skills.back(); }

    TestEngine engine;
    std::vector<std::pair<std::int32_t, std::uint16_t>> events;
};

TEST_F(Gates, BowWithoutArrowsIsRefusedAndNothingChanges) {
    engine.Equip(SimpleSlotEnum::RightHand, kBow);
    EXPECT_EQ(engine.BEGIN_ATTACK(1), AttackCheckEnum::EMBEGINA_ARROW);
    // A filled left hand is not enough: five talismans are refused just as an empty hand is, and
    // all five remain.
    engine.Equip(SimpleSlotEnum::LeftHand, kTalisman, 5);
    EXPECT_EQ(engine.BEGIN_ATTACK(1), AttackCheckEnum::EMBEGINA_ARROW);
    EXPECT_EQ(engine.CharData->EquippedItemsData[2]->TurnNum, 5);
    EXPECT_TRUE(events.empty());
}

TEST_F(Gates, ArrowsAreSpentPerStrikeDownToZero) {
    engine.Equip(SimpleSlotEnum::RightHand, kBow);
    ItemInfo& arrows = engine.Equip(SimpleSlotEnum::LeftHand, kArrow, 2);
    // Three strikes with two arrows are still allowed. The count stops at 0 instead of wrapping
    // round its unsigned type, and the call reports once, not once per strike.
    EXPECT_EQ(engine.BEGIN_ATTACK(3), AttackCheckEnum::EMBEGINA_OK);
    EXPECT_EQ(arrows.TurnNum, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(2, std::uint16_t{0}));
}

TEST_F(Gates, ArrowsStaySpentWhenSpIsShort) {
    engine.Equip(SimpleSlotEnum::RightHand, kBow);
    ItemInfo& arrows = engine.Equip(SimpleSlotEnum::LeftHand, kArrow, 10);
    Gauges(500, 500, 3);  // one strike costs BasicDisSP 2: 2 strikes need 4
    // Ammunition is taken before SP is tested, so this refusal still costs 10 - 2 = 8 arrows and
    // raises an event. A caller cannot treat EMBEGINA_SP as "nothing happened".
    EXPECT_EQ(engine.BEGIN_ATTACK(2), AttackCheckEnum::EMBEGINA_SP);
    EXPECT_EQ(arrows.TurnNum, 8);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(Gates, AttackSpCostIsPerStrike) {
    // BasicDisSP 2 + sword 3 + empty left hand = 5 a strike; two strikes need 10.
    engine.Equip(SimpleSlotEnum::RightHand, kSword);
    Gauges(500, 500, 10);
    EXPECT_EQ(engine.BEGIN_ATTACK(2), AttackCheckEnum::EMBEGINA_OK);
    Gauges(500, 500, 9);
    EXPECT_EQ(engine.BEGIN_ATTACK(2), AttackCheckEnum::EMBEGINA_SP);
    EXPECT_EQ(engine.GETSP(), 9);  // the gate spends no SP
}

TEST_F(Gates, SkillRefusalsComeInTheirOrder) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing. They work through
        // the engine and skill handed to them and the constants at the top.
        void (*arrange)(TestEngine&, SkillBase&);
        SkillCheckEnum result;
    };
    // Two cases break two rules at once to pin which answer wins; the other refusals break a
    // single rule. The last two cases that return OK mark where a rule stops applying.
    const Case cases[] = {
        // Prohibition is tested before anything else, even before learning.
        {"prohibited and unlearned",
         [](TestEngine& e, SkillBase&) {
             e.IsProhibitSkill = true;
             e.CharData->ExpSkills.clear();
         },
         SkillCheckEnum::EMSKILL_PROHIBIT},
        {"not learned", [](TestEngine& e, SkillBase&) { e.CharData->ExpSkills.clear(); },
         SkillCheckEnum::EMSKILL_NOTLEARN},
        // A running cool-down comes before the definition and weapon tests.
        {"cooling down without weapons",
         [](TestEngine& e, SkillBase& s) {
             s.useRightItem = SkillAttackTypeEnum::SKILLATT_SWORD;
             SkillDelayModel delay;
             delay.Id = kSkill;
             delay.Delay = 2.0f;
             e.MapSkillDelay.push_back(delay);
         },
         SkillCheckEnum::EMSKILL_DELAYTIME},
        {"no definition", [](TestEngine& e, SkillBase&) { e.skills.clear(); },
         SkillCheckEnum::EMSKILL_UNKNOWN},
        {"passive", [](TestEngine&, SkillBase& s) { s.skillRole = SkillRoleEnum::PASSIVE; },
         SkillCheckEnum::EMSKILL_UNKNOWN},
        {"left hand wrong",
         [](TestEngine& e, SkillBase& s) {
             s.useLeftItem = SkillAttackTypeEnum::SKILLATT_BOW;
             e.Equip(SimpleSlotEnum::LeftHand, kArrow);
         },
         SkillCheckEnum::EMSKILL_NOTITEM},
        // A hand rule needs a definition in the hand, even one asking for no weapon.
        {"right hand empty",
         [](TestEngine&, SkillBase& s) { s.useRightItem = SkillAttackTypeEnum::SKILLATT_NOTHING; },
         SkillCheckEnum::EMSKILL_NOTITEM},
        {"right hand wrong",
         [](TestEngine& e, SkillBase& s) {
             s.useRightItem = SkillAttackTypeEnum::SKILLATT_SWORDBLADE;
             e.Equip(SimpleSlotEnum::RightHand, kBow);
         },
         SkillCheckEnum::EMSKILL_NOTITEM},
        {"arrows wanted",
         [](TestEngine& e, SkillBase& s) {
             s.skillApplySettings.dataLevel[0].useArrowNum = 1;
             e.Equip(SimpleSlotEnum::LeftHand, kTalisman);
         },
         SkillCheckEnum::EMSKILL_NOTARROW},
        {"charms wanted",
         [](TestEngine& e, SkillBase& s) {
             s.skillApplySettings.dataLevel[0].useCharmNum = 1;
             e.Equip(SimpleSlotEnum::LeftHand, kArrow);
         },
         SkillCheckEnum::EMSKILL_NOTCHARM},
        // HP and MP must stay above the cost; the stack count is not compared.
        {"HP equal to its cost",
         [](TestEngine& e, SkillBase& s) {
             s.skillApplySettings.dataLevel[0].useHP = 20;
             e.CharData->SHP.Min = 20;
         },
         SkillCheckEnum::EMSKILL_NOTHP},
        {"no MP at no MP cost", [](TestEngine& e, SkillBase&) { e.CharData->SMP.Min = 0; },
         SkillCheckEnum::EMSKILL_NOTMP},
        {"SP below cost",
         [](TestEngine& e, SkillBase& s) {
             s.skillApplySettings.dataLevel[0].useSP = 12;
             e.Equip(SimpleSlotEnum::RightHand, kSword);  // 12 + 3
             e.CharData->SSP.Min = 14;
         },
         SkillCheckEnum::EMSKILL_NOTSP},
        {"SP equal to cost",
         [](TestEngine& e, SkillBase& s) {
             s.skillApplySettings.dataLevel[0].useSP = 12;
             e.Equip(SimpleSlotEnum::RightHand, kSword);
             // For SP, holding exactly the cost of 12 + 3 is enough, unlike HP and MP. BasicDisSP
             // stays out of a skill's cost: its 2 would make 17 and refuse this.
             e.CharData->SSP.Min = 15;
         },
         SkillCheckEnum::EMSKILL_OK},
        {"talisman with charm skill",
         [](TestEngine& e, SkillBase& s) {
             s.skillApplySettings.dataLevel[0].useCharmNum = 3;
             // One talisman passes although the level asks for three charms: only the kind of item
             // in the left hand matters here.
             e.Equip(SimpleSlotEnum::LeftHand, kTalisman, 1);
         },
         SkillCheckEnum::EMSKILL_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same state, since the arrangements empty lists, fill hands
        // and lower gauges. The skill is added again after the clearing, so Skill() finds the new
        // one.
        engine.skills.clear();
        engine.CharData->ExpSkills.clear();
        engine.CharData->EquippedItemsData.assign(7, nullptr);
        engine.MapSkillDelay.clear();
        engine.IsProhibitSkill = false;
        Gauges(500, 500, 500);
        LearnSkill();
        c.arrange(engine, Skill());
        // Taken after arranging, because some cases lower HP themselves; only a change made by
        // CHECKSKILL should count.
        const PAData hp = engine.CharData->SHP;
        EXPECT_EQ(engine.CHECKSKILL(kSkill, 1, false), c.result);
        EXPECT_EQ(engine.CharData->SHP, hp);
        // The log is not cleared between cases, so one event raised by a check would also fail the
        // cases after it.
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(Gates, DefenceSkillIsCheckedAtItsOwnLevelWithoutCoolDown) {
    SkillBase& skill = engine.AddSkill(kSkill);
    skill.skillApplySettings.dataLevel[4].useHP = 600;  // only level 4 is too dear
    SkillDelayModel delay;
    delay.Id = kSkill;
    delay.Delay = 5.0f;
    engine.MapSkillDelay.push_back(delay);

    // With the last argument true, the skill must match SDefenseSkill, which does not name it yet.
    EXPECT_EQ(engine.CHECKSKILL(kSkill, 1, true), SkillCheckEnum::EMSKILL_NOTLEARN);
    engine.SDefenseSkill.skillID = kSkill;
    engine.SDefenseSkill.level = 3;
    // Level 3 passes although five seconds of cool-down are still booked for this skill.
    EXPECT_EQ(engine.CHECKSKILL(kSkill, 1, true), SkillCheckEnum::EMSKILL_OK);
    engine.SDefenseSkill.level = 4;
    EXPECT_EQ(engine.CHECKSKILL(kSkill, 1, true), SkillCheckEnum::EMSKILL_NOTHP);
    // A level beyond the skill's table is an error, never a stray read.
    engine.SDefenseSkill.level = 9;
    EXPECT_THROW(engine.CHECKSKILL(kSkill, 1, true), std::out_of_range);
    engine.SetDefenseSkill(true);
    // ACCOUNTSKILL's last argument selects the server's form, not defence. SetDefenseSkill is what
    // makes it take the level from SDefenseSkill, here still 9.
    EXPECT_THROW(engine.ACCOUNTSKILL(kSkill, 1, false), std::out_of_range);
}

TEST_F(Gates, StrikeCostsDoNotWrap) {
    SkillApplyDataLevel& level = LearnSkill();
    level.useHP = 65535;
    Gauges(1000, 500, 500);
    // The cost is 65535 * 65535 = 4294836225. Cut to 16 bits it would be 1, and as a signed 32-bit
    // number it would be negative; 1000 HP would cover either.
    EXPECT_EQ(engine.CHECKSKILL(kSkill, 65535, false), SkillCheckEnum::EMSKILL_NOTHP);
}

TEST_F(Gates, AccountSkillBooksDelayAmmunitionAndGauges) {
    SkillApplyDataLevel& level = LearnSkill();
    level.delayTime = 1.5f;
    level.useArrowNum = 2;
    level.useHP = 30;
    level.useMP = 400;
    level.useSP = 50;
    ItemInfo& arrows = engine.Equip(SimpleSlotEnum::LeftHand, kArrow, 7);
    Gauges(500, 500, 500);

    engine.ACCOUNTSKILL(kSkill, 2, false);
    // grade 10 * level 0 / character level 10 = 0, plus 1.5.
    ASSERT_EQ(engine.MapSkillDelay.size(), 1u);
    EXPECT_EQ(engine.MapSkillDelay[0].Id, kSkill);
    EXPECT_FLOAT_EQ(engine.MapSkillDelay[0].Delay, 1.5f);
    EXPECT_EQ(arrows.TurnNum, 5);  // the level's count, not times the strikes
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(2, std::uint16_t{5}));
    // HP and MP are charged per strike: 500 - 2 * 30 = 440.
    EXPECT_EQ(engine.GETHP(), 440);
    EXPECT_EQ(engine.GETMP(), 0);  // 800 asked of 500
    // SP is untouched although the level asks for 50, so this call is not where a skill's SP is
    // paid.
    EXPECT_EQ(engine.GETSP(), 500);

    // A second cast appends another cool-down; the server's form takes 0.3 s off.
    engine.ACCOUNTSKILL(kSkill, 1, true);
    ASSERT_EQ(engine.MapSkillDelay.size(), 2u);
    EXPECT_FLOAT_EQ(engine.MapSkillDelay[1].Delay, 1.2f);
}

TEST_F(Gates, AccountSkillIgnoresWhatItCannotPlace) {
    engine.AddSkill(kSkill);
    engine.ACCOUNTSKILL(kSkill, 1, false);  // not learned
    engine.SetDefenseSkill(true);
    engine.Learn(kSkill, 0);
    // While defence is active, the learned list is not a fallback: the skill is now learned, yet
    // nothing is booked until SDefenseSkill names it.
    engine.ACCOUNTSKILL(kSkill, 1, false);  // defence active but for another skill
    EXPECT_TRUE(engine.MapSkillDelay.empty());
    engine.SDefenseSkill.skillID = kSkill;
    engine.ACCOUNTSKILL(kSkill, 1, false);
    EXPECT_EQ(engine.MapSkillDelay.size(), 1u);
}

TEST(GateFormulas, SkillDelayAndMessageDelay) {
    EXPECT_FLOAT_EQ(TestEngine::SKILLDELAY(3, 2, 0, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(TestEngine::SKILLDELAY(10, 3, 4, 1.0f), 8.0f);
    float delay = 0.2f;
    // The argument is changed in place as well as returned; taking 0.3 from 0.2 stops at 0 instead
    // of going negative.
    EXPECT_EQ(TestEngine::APPLY_MSGDELAY(delay), 0.0f);
    EXPECT_EQ(delay, 0.0f);
    delay = 2.0f;
    EXPECT_FLOAT_EQ(TestEngine::APPLY_MSGDELAY(delay), 1.7f);
}

TEST(GateFormulas, SkillRanges) {
    TestEngine engine;
    Bind(engine, CharacterClassEnum::ArcherFemale);
    SkillBase skill;
    skill.targetRange = 10;
    skill.skillApply = SkillApplyEnum::PHY_LONG;
    skill.skillSide = SkillSideEnum::ENEMY;
    skill.skillApplySettings.dataLevel[2].applyRange = 6;
    engine.SumTargetRange = 2.5f;
    engine.SumSkillAttackRange = 1.2f;
    engine.SumPassive.sumSkillAttackRange = 0.9f;
    engine.SumSkillApplyRange = 0.5f;
    engine.SumPassive.sumSkillApplyRange = 0.4f;
    EXPECT_EQ(engine.GETSKILLRANGE_TARGET(skill), 14);   // 10 + 2 + int(2.1)
    // SumTargetRange is cut by itself, and the skill's and passive's bonuses are added before
    // their cut. Summing everything first would give int(9.4) = 9.
    EXPECT_EQ(engine.GETSKILLRANGE_APPLY(skill, 2), 8);  // 6 + 2 + int(0.9)

    skill.skillApply = SkillApplyEnum::MAGIC;
    skill.skillSide = SkillSideEnum::OUR;
    skill.targetRange = 0;
    // For this magic skill on one's own side the bonuses no longer count, as they would give 4,
    // and a range of 0 comes out as 1.
    EXPECT_EQ(engine.GETSKILLRANGE_TARGET(skill), 1);
    EXPECT_EQ(engine.GETSKILLRANGE_APPLY(skill, 0), 1);
    EXPECT_THROW(engine.GETSKILLRANGE_APPLY(skill, 9), std::out_of_range);
}

TEST(GateFormulas, ReceiveDamageFloorsAtZero) {
    TestEngine engine;
    Bind(engine, CharacterClassEnum::ArcherFemale);
    engine.CharData->SHP = PAData(120, 200);
    // The result is the HP really lost, not the damage asked for, so a blow of 500 against 120 HP
    // returns 120.
    EXPECT_EQ(engine.RECEIVE_DAMAGE(500), 120);
    EXPECT_EQ(engine.GETHP(), 0);
    engine.CharData->SHP = PAData(120, 200);
    EXPECT_EQ(engine.RECEIVE_DAMAGE(20), 20);
    EXPECT_EQ(engine.GETHP(), 100);
}

}  // namespace
}  // namespace rules_test
