/*
 * Checks whom a cast chooses, in which order, and what it leaves in the caster's target list. Most
 * cases are rows of one table, giving the skill's settings, the actors, the selected target and
 * the expected outcome, and one parameterised test plays them all. The tests after the table cover
 * what a row cannot express, such as a rewritten target, stored positions, cool-downs and the
 * defence skill. The skill is defined first, then made active, and only then is SelectSkillTarget
 * called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client/world/skills/skill_fixture.h"

namespace {

using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using T = SkillTargetEnum;
using A = SkillAreaEnum;
using S = SkillSideEnum;

// Someone around the caster, who stands at the origin with body radius 1.
struct Actor {
    char kind;  // 'P' another player, 'M' a monster
    std::uint16_t id;
    engine::Vector3 position;
    // A monster's radius widens the search for it, a player's does not. With range 3 around x =
    // 30, a player of radius 1 at 33.5 is left out although 3 + 1 would cover it.
    std::uint16_t radius = 1;
};

// Rows are brace-initialised by position. The four numbers in a row share a type, so swapping two
// of these members would still compile and quietly change what the rows mean.
struct Row {
    const char* name;
    T target;
    A area;
    S side;
    // Upper bound on the entries of area skills, the selected target included: with 2, the fan
    // keeps M10 and M13 and drops M11. Line skills do not use it, as a line with tarNum 1 still
    // takes three. Values above 24 stop at 24.
    std::uint16_t tarNum = 1;
    // Searches around the caster add the body radius 1 and another 2, so 7 reaches 10: a player at
    // 10.5 is out, and a monster at 12.5 is in with radius 3 (13) but out with radius 2 (12). An
    // enemy search around a ground point uses the number alone: 3 reaches a monster 4 away with
    // radius 2 but not with radius 1, since an exact touch does not count.
    std::uint16_t applyRange = 0;
    // Full opening of the fan around the line from the caster to the target. With 90, an actor at
    // (5, 0, 4) is about 39 degrees off and kept, one at (5, 0, 6) is about 50 degrees off and
    // dropped. 0 keeps every direction, even behind the caster.
    std::uint16_t applyAngle = 0;
    // Upper bound for line skills, counted from the caster outwards: with 2, the monsters at 5 and
    // 7 are taken and the selected one at 10 is not. It stops at 24 as well.
    std::uint16_t pierceNum = 0;
    std::vector<Actor> actors;
    std::string selected;  // "M10", "P2" or "" for no target record
    // A ground skill aimed at the origin is refused, even with a monster right beside it.
    engine::Vector3 point;
    // When false, players drop out of enemy searches while monsters stay, and a zone skill for
    // anybody finds no one.
    bool pkZone = true;
    bool expected = true;
    // Order matters. Enemy searches rank players by distance from the caster but monsters from the
    // centre of the search: around x = 30, M11 at 30 and M10 at 31 come before P2 at 29. Skills
    // for anybody rank players from the centre. On equal distances players go first.
    std::vector<std::string> entries;
};

// GoogleTest finds this overload through the namespace of Row and prints the name in a failure;
// without it the raw bytes would be shown.
std::ostream& operator<<(std::ostream& os, const Row& row) {
    return os << row.name;
}

// Monsters stand 0.5 apart along x, so ids rise with distance: Line(10, 30) runs from M10 at 1 to
// M39 at 15.5.
std::vector<Actor> Line(std::uint16_t first, int count) {
    std::vector<Actor> out;
    for (int i = 0; i < count; ++i)
        out.push_back({'M', static_cast<std::uint16_t>(first + i), {1.0f + 0.5f * i, 0, 0}});
    return out;
}

// The names expected for such a line: Monsters(10, 24) is M10 to M33, its nearest 24.
std::vector<std::string> Monsters(std::uint16_t first, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back("M" + std::to_string(first + i));
    return out;
}

// Lies 30 away from the caster, so distances from the caster and from the point can give different
// orders.
const engine::Vector3 kPoint{30, 0, 0};

// clang-format off
// name, target, area, side, tarNum, applyRange, applyAngle, pierceNum, actors, selected target,
// target point, player combat on the map, result, entries.
const Row kRows[] = {
    {"SelfAreaEntersTheCasterAlone", T::TAR_SELF, A::SELF, S::ENEMY, 5, 10, 0, 0,
     {{'M', 10, {2, 0, 0}}}, "", {}, true, true, {"P1"}},
    {"SelfZoneOurIsTheCasterWhateverTheCap", T::TAR_SELF, A::ZONE, S::OUR, 5, 10, 0, 0,
     {{'M', 10, {2, 0, 0}}, {'P', 2, {1, 0, 0}}}, "", {}, true, true, {"P1"}},
    {"SelfZoneEnemyRanksByDistanceFromTheCaster", T::TAR_SELF, A::ZONE, S::ENEMY, 3, 7, 0, 0,
     {{'M', 10, {4, 0, 0}}, {'M', 11, {2, 0, 0}}, {'M', 12, {12, 0, 0}}, {'P', 2, {0, 0, 3}}},
     "", {}, true, true, {"M11", "P2", "M10"}},
    {"SelfZoneEnemyStopsAtTarNum", T::TAR_SELF, A::ZONE, S::ENEMY, 2, 7, 0, 0,
     {{'M', 10, {4, 0, 0}}, {'M', 11, {2, 0, 0}}, {'P', 2, {0, 0, 3}}}, "", {}, true, true,
     {"M11", "P2"}},
    {"SelfZoneEnemyRadiusCountsTheMonstersBody", T::TAR_SELF, A::ZONE, S::ENEMY, 5, 7, 0, 0,
     {{'M', 10, {12.5f, 0, 0}, 3}, {'M', 11, {12.5f, 0, 0}, 2}, {'P', 2, {10.5f, 0, 0}}}, "", {},
     true, true, {"M10"}},
    {"EqualDistancesKeepPlayersFirst", T::TAR_SELF, A::ZONE, S::ENEMY, 5, 7, 0, 0,
     {{'M', 10, {3, 0, 0}}, {'P', 2, {0, 0, 3}}}, "", {}, true, true, {"P2", "M10"}},
    {"SelfZoneAnybodyTakesPlayersOnly", T::TAR_SELF, A::ZONE, S::ANYBODY, 5, 7, 0, 0,
     {{'M', 10, {1, 0, 0}}, {'P', 3, {4, 0, 0}}, {'P', 2, {2, 0, 0}}}, "", {}, true, true,
     {"P2", "P3"}},
    {"AnybodyFindsNobodyWithoutPlayerCombat", T::TAR_SELF, A::ZONE, S::ANYBODY, 5, 7, 0, 0,
     {{'M', 10, {1, 0, 0}}, {'P', 2, {2, 0, 0}}}, "", {}, false, false, {}},
    {"EnemyZoneWithoutPlayerCombatKeepsMonsters", T::TAR_SELF, A::ZONE, S::ENEMY, 5, 7, 0, 0,
     {{'M', 10, {1, 0, 0}}, {'P', 2, {2, 0, 0}}}, "", {}, false, true, {"M10"}},
    {"SelfKeepZoneIsRefused", T::TAR_SELF, A::KEEP_ZONE, S::ENEMY, 5, 7, 0, 0,
     {{'M', 10, {1, 0, 0}}}, "", {}, true, false, {}},
    {"SelfFanIsRefused", T::TAR_SELF, A::FANWIZE, S::ENEMY, 5, 7, 0, 0,
     {{'M', 10, {1, 0, 0}}}, "", {}, true, false, {}},
    {"EmptySearchIsRefused", T::TAR_SELF, A::ZONE, S::ENEMY, 5, 7, 0, 0,
     {{'M', 10, {40, 0, 0}}}, "", {}, true, false, {}},
    {"SpecWithoutTargetIsRefused", T::TAR_SPEC, A::SELF, S::ENEMY, 1, 0, 0, 0,
     {{'M', 10, {3, 0, 0}}}, "", {}, true, false, {}},
    {"SpecSelfEnemyEntersTheTarget", T::TAR_SPEC, A::SELF, S::ENEMY, 1, 0, 0, 0,
     {{'M', 10, {3, 0, 0}}}, "M10", {}, true, true, {"M10"}},
    {"SpecSelfAnybodyOnAMonsterGoesToTheCaster", T::TAR_SPEC, A::SELF, S::ANYBODY, 1, 0, 0, 0,
     {{'M', 10, {3, 0, 0}}}, "M10", {}, true, true, {"P1"}},
    {"SpecSelfOurOnAMonsterGoesToTheCaster", T::TAR_SPEC, A::SELF, S::OUR, 1, 0, 0, 0,
     {{'M', 10, {3, 0, 0}}}, "M10", {}, true, true, {"P1"}},
    {"SpecSelfOurOnAPlayerGoesToThePlayer", T::TAR_SPEC, A::SELF, S::OUR, 1, 0, 0, 0,
     {{'P', 2, {3, 0, 0}}}, "P2", {}, true, true, {"P2"}},
    {"SpecZoneOurWithinTheCapNeedsNoCheck", T::TAR_SPEC, A::ZONE, S::OUR, 1, 5, 0, 0,
     {{'P', 2, {3, 0, 0}}}, "P2", {}, false, true, {"P2"}},
    {"SpecZoneOurBelowTheCapChecksTheTarget", T::TAR_SPEC, A::ZONE, S::OUR, 3, 5, 0, 0,
     {{'P', 2, {3, 0, 0}}}, "P2", {}, false, false, {"P2"}},
    {"SpecZoneOurBelowTheCapWithAValidTarget", T::TAR_SPEC, A::ZONE, S::OUR, 3, 5, 0, 0,
     {{'P', 2, {3, 0, 0}}}, "P2", {}, true, true, {"P2"}},
    {"SpecZoneEnemyStartsWithTheTargetItself", T::TAR_SPEC, A::ZONE, S::ENEMY, 3, 5, 0, 0,
     {{'M', 11, {23, 0, 0}}, {'M', 12, {20, 0, 5}}, {'M', 10, {20, 0, 0}}, {'M', 13, {21, 0, 0}}},
     "M10", {}, true, true, {"M10", "M13", "M11"}},
    {"SpecZoneEnemyRanksPlayersFromTheCasterMonstersFromTheCentre", T::TAR_SPEC, A::ZONE,
     S::ENEMY, 5, 5, 0, 0, {{'M', 10, {4, 0, 0}}, {'M', 11, {4, 0, 3}}, {'P', 2, {0, 0, 3}}},
     "M10", {}, true, true, {"M10", "P2", "M11"}},
    {"SpecZoneEnemyOnAGoneTargetIsRefused", T::TAR_SPEC, A::ZONE, S::ENEMY, 3, 5, 0, 0,
     {{'M', 11, {3, 0, 0}}}, "M10", {}, true, false, {}},
    {"SpecZoneAnybodyRanksPlayersFromTheCentre", T::TAR_SPEC, A::ZONE, S::ANYBODY, 5, 5, 0, 0,
     {{'P', 2, {10, 0, 0}}, {'P', 3, {4, 0, 0}}, {'P', 4, {9, 0, 0}}, {'M', 10, {10, 0, 1}}},
     "P2", {}, true, true, {"P2", "P4", "P3"}},
    {"FanKeepsHalfTheAngleEitherSide", T::TAR_SPEC, A::FANWIZE, S::ENEMY, 5, 12, 90, 0,
     {{'M', 10, {10, 0, 0}}, {'M', 11, {5, 0, 4}}, {'M', 12, {5, 0, 6}}, {'M', 13, {-5, 0, 0}},
      {'M', 14, {5, 0, -4}}},
     "M10", {}, true, true, {"M10", "M11", "M14"}},
    {"FanWithoutAngleKeepsEveryDirection", T::TAR_SPEC, A::FANWIZE, S::ENEMY, 5, 12, 0, 0,
     {{'M', 10, {10, 0, 0}}, {'M', 11, {5, 0, 4}}, {'M', 12, {5, 0, 6}}, {'M', 13, {-5, 0, 0}}},
     "M10", {}, true, true, {"M10", "M13", "M11", "M12"}},
    {"FanCountsTheTargetInTheCap", T::TAR_SPEC, A::FANWIZE, S::ENEMY, 2, 12, 0, 0,
     {{'M', 10, {10, 0, 0}}, {'M', 11, {5, 0, 4}}, {'M', 13, {-5, 0, 0}}}, "M10", {}, true, true,
     {"M10", "M13"}},
    {"FanOurIsRefused", T::TAR_SPEC, A::FANWIZE, S::OUR, 5, 12, 0, 0,
     {{'M', 10, {10, 0, 0}}}, "M10", {}, true, false, {}},
    {"SpecKeepZoneIsRefused", T::TAR_SPEC, A::KEEP_ZONE, S::ENEMY, 5, 12, 0, 0,
     {{'M', 10, {10, 0, 0}}}, "M10", {}, true, false, {}},
    {"LineTakesWhatTheRaisedSegmentCrosses", T::TAR_SELF_TOSPEC, A::SELF, S::ENEMY, 1, 6, 0, 5,
     {{'M', 10, {10, 0, 0}}, {'M', 11, {5, 0, 0}}, {'M', 12, {7, 0, 0}}, {'M', 13, {5, 0, 5}},
      {'M', 14, {13, 0, 0}}},
     "M10", {}, true, true, {"M11", "M12", "M10"}},
    {"LineStopsAtPierceNum", T::TAR_SELF_TOSPEC, A::SELF, S::ENEMY, 1, 6, 0, 2,
     {{'M', 10, {10, 0, 0}}, {'M', 11, {5, 0, 0}}, {'M', 12, {7, 0, 0}}}, "M10", {}, true, true,
     {"M11", "M12"}},
    {"LineStopsAt24ForALargerPierceNum", T::TAR_SELF_TOSPEC, A::SELF, S::ENEMY, 1, 30, 0, 40,
     Line(10, 30), "M10", {}, true, true, Monsters(10, 24)},
    {"LineOurIsRefused", T::TAR_SELF_TOSPEC, A::SELF, S::OUR, 1, 6, 0, 5,
     {{'M', 10, {10, 0, 0}}}, "M10", {}, true, false, {}},
    {"ZoneAtTheOriginIsRefused", T::TAR_ZONE, A::ZONE, S::ENEMY, 5, 5, 0, 0,
     {{'M', 10, {1, 0, 0}}}, "", {}, true, false, {}},
    {"ZoneOurEntersNobody", T::TAR_ZONE, A::ZONE, S::OUR, 5, 5, 0, 0,
     {{'P', 2, {30, 0, 0}}}, "", kPoint, true, true, {}},
    {"ZoneEnemyRadiusIsApplyRangeAlone", T::TAR_ZONE, A::ZONE, S::ENEMY, 5, 3, 0, 0,
     {{'M', 10, {34, 0, 0}, 2}, {'M', 11, {34, 0, 0}, 1}, {'P', 2, {32.5f, 0, 0}},
      {'P', 3, {33.5f, 0, 0}}},
     "", kPoint, true, true, {"M10", "P2"}},
    {"ZoneEnemyRanksPlayersFromTheCaster", T::TAR_ZONE, A::ZONE, S::ENEMY, 5, 3, 0, 0,
     {{'M', 10, {31, 0, 0}}, {'M', 11, {30, 0, 0}}, {'P', 2, {29, 0, 0}}}, "", kPoint, true,
     true, {"M11", "M10", "P2"}},
    {"ZoneEnemyWithoutRangeFindsBodiesOverThePoint", T::TAR_ZONE, A::ZONE, S::ENEMY, 5, 0, 0, 0,
     {{'M', 10, {31.5f, 0, 0}, 2}, {'M', 11, {31.5f, 0, 0}, 1}}, "", kPoint, true, true,
     {"M10"}},
    {"ZoneAnybodyAddsBodyRadiusAndTwo", T::TAR_ZONE, A::ZONE, S::ANYBODY, 5, 3, 0, 0,
     {{'P', 2, {35.5f, 0, 0}}, {'P', 3, {36.5f, 0, 0}}, {'M', 10, {30, 0, 0}}}, "", kPoint, true,
     true, {"P2"}},
    {"MoreThan24CandidatesStopAt24", T::TAR_SELF, A::ZONE, S::ENEMY, 40, 30, 0, 0,
     Line(10, 30), "", {}, true, true, Monsters(10, 24)},
    {"SpecificIsRefused", T::TAR_SPECIFIC, A::ZONE, S::ENEMY, 5, 5, 0, 0,
     {{'M', 10, {1, 0, 0}}}, "M10", kPoint, true, false, {}},
};
// clang-format on

class TargetSelectionTable : public fixtures::Skills, public ::testing::WithParamInterface<Row> {};

TEST_P(TargetSelectionTable, FillsTheTargetList) {
    const Row& row = GetParam();
    handler->currentMap->pkZone = row.pkZone;
    auto& skill = Define(1, row.target, row.area, row.side);
    // Define learned the skill at level 0, so this is the entry the selection reads.
    auto& level = skill.skillApplySettings.dataLevel[0];
    level.tarNum = row.tarNum;
    level.applyRange = row.applyRange;
    level.applyAngle = row.applyAngle;
    level.pierceNum = row.pierceNum;
    caster->activeSkill = skill.data;
    for (const Actor& a : row.actors) {
        if (a.kind == 'P')
            AddPlayer(a.id, a.position, a.radius);
        else
            AddMonster(a.id, a.position, a.radius);
    }
    TargetInfo target;
    if (!row.selected.empty()) {
        target.CrowType = row.selected[0] == 'P' ? CrowType::CROWPC : CrowType::CROWMOB;
        target.Id = static_cast<std::uint16_t>(std::stoi(row.selected.substr(1)));
        // Asks the registry, so the actors must have been added by now.
        target.Position = handler->GetTargetPosition(&target);
    }
    // Leftovers of an earlier selection must not survive.
    caster->targets.TargetNum = 3;
    // Index 5 lies past the count of 3, so both the count and an entry outside it start out dirty.
    caster->targets.TargetInfoIDs[5].Id = 77;

    EXPECT_EQ(skills->SelectSkillTarget(target, row.point), row.expected);
    // Checked for refused rows too, as a refusal need not leave an empty list: the friendly zone
    // below its cap, without player combat, returns false and still holds P2.
    EXPECT_EQ(Entries(), row.entries);
    for (std::size_t i = caster->targets.TargetNum; i < world::SkillTargetList::MaxSkillTarget;
         ++i) {
        EXPECT_EQ(caster->targets.TargetInfoIDs[i].Id, 0xFFFF) << i;
        EXPECT_EQ(caster->targets.TargetInfoIDs[i].Range, 0) << i;
    }
}

// These names become part of the test names, so every row needs a unique one made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TargetSelectionTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

class TargetSelection : public fixtures::Skills {};

TEST_F(TargetSelection, FriendlySkillOnAMonsterLeavesTheOwnTargetOnTheCaster) {
    auto& skill = Define(1, T::TAR_SPEC, A::SELF, S::ANYBODY);
    caster->activeSkill = skill.data;
    AddMonster(10, {3, 0, 0});
    TargetInfo target(CrowType::CROWMOB, 10);
    ASSERT_TRUE(skills->SelectSkillTarget(target, {3, 0, 0}));
    // The target goes in by reference and comes back as the caster, id 1, in place of the monster.
    EXPECT_EQ(target.CrowType, CrowType::CROWPC);
    EXPECT_EQ(target.Id, 1);
}

TEST_F(TargetSelection, EntriesCarryTheCandidateAndTheCastersPosition) {
    // Off the origin, so a position left at zero would not pass for the caster's.
    player->transform().SetPosition({1, 0, 0});
    auto& skill = Define(1, T::TAR_ZONE, A::ZONE, S::ENEMY);
    skill.skillApplySettings.dataLevel[0].applyRange = 3;
    skill.skillApplySettings.dataLevel[0].tarNum = 5;
    caster->activeSkill = skill.data;
    AddMonster(10, {31, 0, 0});
    ASSERT_TRUE(skills->SelectSkillTarget(caster->targetInfo, kPoint));
    const auto& entry = caster->targets.TargetInfoIDs[0];
    EXPECT_EQ(entry.Position, (engine::Vector3{31, 0, 0}));
    EXPECT_EQ(entry.MyPosition, (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(caster->targets.vTargetPosition, kPoint);
}

TEST_F(TargetSelection, RecordsTheCoolDownLengthOnTheHotkeySlot) {
    auto& skill = Define(1, T::TAR_SELF, A::SELF, S::OUR);
    skill.skillApplySettings.dataLevel[2].delayTime = 12.5f;
    // back() is the skill Define has just learned. At level 2 the delay must come from
    // dataLevel[2], not from the first level.
    caster->logic.CharData->ExpSkills.back().Level = 2;
    auto& slot = hotkeys->AddSlot(&skill);
    caster->activeSkill = skill.data;
    ASSERT_TRUE(skills->SelectSkillTarget(caster->targetInfo, {}));
    EXPECT_FLOAT_EQ(slot.delay, 12.5f);
}

TEST_F(TargetSelection, NeedsTheSkillLearnedOrTheActiveDefenceSkill) {
    auto& learned = Define(1, T::TAR_SELF, A::SELF, S::OUR);
    auto& defence = Define(2, T::TAR_SELF, A::SELF, S::OUR, false);
    defence.skillApplySettings.dataLevel[3].delayTime = 4;
    auto& slot = hotkeys->AddSlot(&defence);

    caster->activeSkill = defence.data;
    EXPECT_FALSE(skills->SelectSkillTarget(caster->targetInfo, {}));

    auto& logic = caster->logic;
    logic.SDefenseSkill.isActive = true;
    logic.SDefenseSkill.skillID = defence.data;
    // The defence skill brings its own level, so the delay comes from dataLevel[3] although the
    // skill was never learned.
    logic.SDefenseSkill.level = 3;
    EXPECT_TRUE(skills->SelectSkillTarget(caster->targetInfo, {}));
    EXPECT_FLOAT_EQ(slot.delay, 4);
    // While a defence skill is active nothing else may be cast.
    caster->activeSkill = learned.data;
    EXPECT_FALSE(skills->SelectSkillTarget(caster->targetInfo, {}));
}

TEST_F(TargetSelection, LearnedLevelBeyondTheDefinitionIsRefusedWithALogLine) {
    auto& skill = Define(1, T::TAR_SELF, A::SELF, S::OUR);
    // Leaves levels 0 and 1, so the learned level 5 lies past the end and the cast must be
    // refused.
    skill.skillApplySettings.dataLevel.resize(2);
    caster->logic.CharData->ExpSkills.back().Level = 5;
    caster->activeSkill = skill.data;
    EXPECT_FALSE(skills->SelectSkillTarget(caster->targetInfo, {}));
    EXPECT_TRUE(log.Contains("no data for level 5"));
}

}  // namespace
