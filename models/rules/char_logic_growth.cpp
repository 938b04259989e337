/*
 * Applies character growth to the shared CharData record: experience becomes levels, levels grant
 * stat and skill points, and the points are spent on stats and skills. The query methods report
 * whether a step is possible, while the methods that change the record call InitializeData when
 * derived values have to follow. Skill levels are stored from zero, so a newly learned skill has
 * Level 0 and pays the price in levelStep entry 0.
 */
#include "models/rules/char_logic.h"

#include <limits>

#include "models/constants/game_define.h"

namespace ZOR::Mobile::GameModels {

// Levels, stat points and skill learning.

std::int64_t CharLogic::GLNEEXEXP(std::int32_t level) const {
    const DefaultCharSet& constants = GameLogicConst();
    // At the top level no next step exists, so the need is 0 and the table is not read. Below it,
    // at() throws if EXPTable has no entry for the level.
    if (level >= constants.MaxLevel)
        return 0;
    if (level < 0)
        throw std::out_of_range("GLNEEXEXP: negative level");
    return constants.EXPTable.at(static_cast<std::size_t>(level));
}

// SExperience.Min holds the current experience. The level cap refuses the step however much
// experience has been gathered.
bool CharLogic::VALID_LEVEL_UP() const {
    return CharData->Level < GameLogicConst().MaxLevel &&
           CharData->SExperience.Min >= GET_LEVEL_UP_EXP();
}

void CharLogic::LEVELUP(bool isInitNowExp) {
    DTM::CharData& data = *CharData;
    const DefaultCharSet& constants = GameLogicConst();
    if (data.Level >= constants.MaxLevel)
        return;
    // The need is read before Level rises. With 1200 gathered and a need of 1000, 200 carries
    // over; with 800 the rest is -200.
    const std::int64_t need = GET_LEVEL_UP_EXP();
    // The server decides the level-up; experience short of the need is left below 0.
    std::int64_t rest = 0;
    if (__builtin_sub_overflow(data.SExperience.Min, need, &rest))
        rest = std::numeric_limits<std::int64_t>::min();
    data.SExperience.Min = rest;
    data.Level = static_cast<std::uint16_t>(data.Level + 1);
    data.StatsPoints = static_cast<std::uint16_t>(data.StatsPoints + constants.LevelStatsPoint);
    data.SkillPoints += constants.LevelSkillPoint;
    InitializeData(false, false, 1.0f, isInitNowExp);
    // The gauges are filled after the rebuild, so they fill to the maxima that hold once the new
    // level is in force.
    data.SHP.ToFull();
    data.SMP.ToFull();
    data.SSP.ToFull();
}

void CharLogic::STATSUP(const CharStats& stats) {
    DTM::CharData& data = *CharData;
    data.Stats = data.Stats + stats;
    // These six fields mirror Stats because Initialize rebuilds Stats from them; one left out
    // would lose its increase at the next set-up.
    data.ChaPower = data.Stats.Pow;
    data.ChaStrong = data.Stats.Str;
    data.ChaSpirit = data.Stats.Spi;
    data.ChaDex = data.Stats.Dex;
    data.ChaIntel = data.Stats.Int;
    data.ChaStamina = data.Stats.Sta;
    // Spending more than is left ends at 0 instead of wrapping to a huge count.
    const std::int32_t total = stats.GetTotal();
    // With 5 points left, spending 3 leaves 2 and spending 8 leaves 0.
    data.StatsPoints =
        total >= data.StatsPoints ? 0 : static_cast<std::uint16_t>(data.StatsPoints - total);
    InitializeData(false, false, 1.0f, true);
}

// Tests only that the skill exists and can be paid for; class, level and prerequisite rules are in
// CHECKLEARNABLE_SKILL. If points are short, the call returns with nothing changed.
void CharLogic::LEARN_SKILL(const GameModels::SNativeID& skillID) {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return;
    const std::uint32_t cost = skill->skillLearnSettings.levelStep.at(0).skp;
    DTM::CharData& data = *CharData;
    if (data.SkillPoints < cost)
        return;
    data.SkillPoints -= cost;
    CharSkill learned;
    learned.SNativeID = skillID;
    learned.Level = 0;
    data.ExpSkills.push_back(learned);
    if (skill->skillRole == Enumerators::SkillRoleEnum::PASSIVE) {
        InitializeData(false, false, 1.0f, true);
    }
}

// Grants a skill without a price. False means that no data exists for the ID and nothing was
// added.
bool CharLogic::LEARN_SKILL_QUEST(const GameModels::SNativeID& skillID) {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return false;
    CharSkill learned;
    learned.SNativeID = skillID;
    learned.Level = 0;
    CharData->ExpSkills.push_back(learned);
    if (skill->skillRole == Enumerators::SkillRoleEnum::PASSIVE) {
        InitializeData(false, false, 1.0f, true);
    }
    return true;
}

void CharLogic::LVLUP_SKILL(const GameModels::SNativeID& skillID, std::uint16_t toLevel) {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return;
    CharSkill* learned = GETLEARNED_SKILL(skillID);
    if (!learned)
        return;
    // An index outside the step table makes at() throw here, before any points are deducted.
    const std::uint32_t cost = skill->skillLearnSettings.levelStep.at(toLevel).skp;
    DTM::CharData& data = *CharData;
    if (data.SkillPoints < cost)
        return;
    data.SkillPoints -= cost;
    learned->Level = static_cast<std::uint16_t>(learned->Level + 1);
    if (skill->skillRole == Enumerators::SkillRoleEnum::PASSIVE) {
        InitializeData(false, false, 1.0f, true);
    }
}

// The result points into ExpSkills itself, which lets LVLUP_SKILL raise the level in place. Do not
// keep it across calls that add or clear entries, such as LEARN_SKILL or ResetData.
CharSkill* CharLogic::GETLEARNED_SKILL(const GameModels::SNativeID& skillID) const {
    for (CharSkill& learned : CharData->ExpSkills) {
        if (learned.SNativeID == skillID)
            return &learned;
    }
    return nullptr;
}

bool CharLogic::ISLEARNED_SKILL(const GameModels::SNativeID& skillID, std::uint16_t level) const {
    if (!GetSkillData(skillID))
        return false;
    const CharSkill* learned = FindLearned(skillID);
    return learned && learned->Level >= level;
}

bool CharLogic::ISMASTER_SKILL(const GameModels::SNativeID& skillID) const {
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return false;
    const CharSkill* learned = FindLearned(skillID);
    if (!learned)
        return false;
    // With a maxLevel of 10, a stored Level of 9 gives next = 10 and counts as mastered, while 8
    // gives 9 and does not.
    const std::uint32_t next = static_cast<std::uint32_t>(learned->Level) + 1;
    if (next >= Constants::GameDefine::SkillMaxLevel)
        return true;
    return next >= skill->maxLevel;
}

// Changes nothing and reports the first rule that fails, so the order of the tests decides which
// reason the caller sees.
Enumerators::SkillLearnCheckEnum CharLogic::CHECKLEARNABLE_SKILL(
    const GameModels::SNativeID& skillID) const {
    using namespace Enumerators;
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return SkillLearnCheckEnum::EMSKILL_LEARN_UNKNOWN;

    std::uint32_t next = 0;
    if (const CharSkill* learned = FindLearned(skillID)) {
        next = static_cast<std::uint32_t>(learned->Level) + 1;
        if (next == Constants::GameDefine::SkillMaxLevel || next == skill->maxLevel) {
            return SkillLearnCheckEnum::EMSKILL_LEARN_MAX;
        }
    }
    const SkillLearn& learn = skill->skillLearnSettings;
    const SkillLearnLevel& step = learn.levelStep.at(next);

    const DTM::CharData& data = *CharData;
    // Class values act as bit masks: 4 against a skill mask of 6 shares a bit and passes, 1
    // against 6 shares none.
    if ((static_cast<std::int32_t>(data.Class) & static_cast<std::int32_t>(learn.Class)) == 0) {
        return SkillLearnCheckEnum::EMSKILL_LEARN_NOTCLASS;
    }
    if (learn.bright != BrightEnum::BothNeutral && learn.bright != GETBRIGHT()) {
        return SkillLearnCheckEnum::EMSKILL_LEARN_NOTBRIGHT;
    }
    // Points, level, stats and the prerequisite skill share one result code. The prerequisite is
    // looked up only when the skill names one.
    if (data.SkillPoints < step.skp || data.Level < step.level ||
        !SumStats.CHECK_REQ(step.stats, 0) ||
        (learn.skill != GameModels::SNativeID::ID_Null &&
         !ISLEARNED_SKILL(learn.skill, static_cast<std::uint16_t>(step.skillLevel)))) {
        return SkillLearnCheckEnum::EMSKILL_LEARN_NOTTERM;
    }
    return SkillLearnCheckEnum::EMSKILL_LEARN_OK;
}

}  // namespace ZOR::Mobile::GameModels
