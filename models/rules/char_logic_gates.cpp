/*
 * Decides whether an attack or skill may start and books what it uses up. CHECKSKILL only answers
 * and changes nothing, while ACCOUNTSKILL spends HP, MP and ammunition and records the cooldown
 * that later CHECKSKILL calls look for. BEGIN_ATTACK does both at once for plain attacks, since it
 * spends arrows while checking. The range methods add the passive bonuses held in SumPassive, so
 * those sums must be current.
 */
#include "models/rules/char_logic.h"

namespace ZOR::Mobile::GameModels {

// Attack and skill gates.

void CharLogic::UseLeftHand(ItemInfo& left, std::uint16_t count) {
    left.TurnNum = count > left.TurnNum ? 0 : static_cast<std::uint16_t>(left.TurnNum - count);
    if (OnUpdateItemEquippedTurnNum.HasHandlers()) {
        OnUpdateItemEquippedTurnNum.Invoke(static_cast<std::int32_t>(SimpleSlotEnum::LeftHand),
                                           left.TurnNum);
    }
}

// The pointer refers into CharData->ExpSkills, so it is good only until that container changes.
// Null means the skill is not learned.
const CharSkill* CharLogic::FindLearned(const GameModels::SNativeID& skillID) const {
    for (const CharSkill& learned : CharData->ExpSkills) {
        if (learned.SNativeID == skillID)
            return &learned;
    }
    return nullptr;
}

Enumerators::AttackCheckEnum CharLogic::BEGIN_ATTACK(std::uint16_t strikeNum) {
    using Enumerators::AttackCheckEnum;
    const IItem* right = DefinitionOf(Equipped(SimpleSlotEnum::RightHand));
    ItemInfo* left = Equipped(SimpleSlotEnum::LeftHand);
    const IItem* leftItem = DefinitionOf(left);
    if (right && right->GetAttackType() == Enumerators::ItemAttackType::Bow) {
        if (!leftItem || leftItem->GetType() != Enumerators::ItemTypeEnum::Arrow) {
            return AttackCheckEnum::EMBEGINA_ARROW;
        }
        // Spent before the SP test, as the server does.
        UseLeftHand(*left, strikeNum);
    }
    // SP price of one strike: a basic cost of 2 with items needing 4 and 1 gives 7. Three strikes
    // need 21, and exactly 21 is enough.
    const std::uint16_t cost = RuleMath::U16(
        static_cast<std::int64_t>(GameLogicConst().BasicDisSP) +
        (right ? right->GetRequiredSP() : 0) + (leftItem ? leftItem->GetRequiredSP() : 0));
    if (static_cast<std::int64_t>(CharData->SSP.Min) <
        static_cast<std::int64_t>(strikeNum) * cost) {
        return AttackCheckEnum::EMBEGINA_SP;
    }
    return AttackCheckEnum::EMBEGINA_OK;
}

// The order of the tests decides which reason is reported when several apply. OK means that all of
// them passed at the time of the call.
Enumerators::SkillCheckEnum CharLogic::CHECKSKILL(const GameModels::SNativeID& skillID,
                                                  std::uint16_t strikeNum, bool notLearn) const {
    using namespace Enumerators;
    if (IsProhibitSkill)
        return SkillCheckEnum::EMSKILL_PROHIBIT;

    std::uint16_t level = 0;
    // On this path only the current defense skill is accepted, with its own level, and the
    // cooldown list is not consulted.
    if (notLearn) {
        if (skillID != SDefenseSkill.skillID)
            return SkillCheckEnum::EMSKILL_NOTLEARN;
        level = SDefenseSkill.level;
    } else {
        const CharSkill* learned = FindLearned(skillID);
        if (!learned)
            return SkillCheckEnum::EMSKILL_NOTLEARN;
        level = learned->Level;
        // The mere presence of an entry blocks the skill; the remaining Delay is not read here.
        for (const SkillDelayModel& delay : MapSkillDelay) {
            if (delay.Id == skillID)
                return SkillCheckEnum::EMSKILL_DELAYTIME;
        }
    }

    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return SkillCheckEnum::EMSKILL_UNKNOWN;
    const SkillApplyDataLevel& data = skill->skillApplySettings.dataLevel.at(level);
    // Passives and other roles cannot be started by hand, even when learned.
    if (skill->skillRole != SkillRoleEnum::NORMAL)
        return SkillCheckEnum::EMSKILL_UNKNOWN;

    if (!HandFits(skill->useLeftItem, SimpleSlotEnum::LeftHand) ||
        !HandFits(skill->useRightItem, SimpleSlotEnum::RightHand)) {
        return SkillCheckEnum::EMSKILL_NOTITEM;
    }

    // Arrows and charms both sit in the left hand, so the type of that one item settles either
    // demand. The amount left is not compared here.
    if (data.useArrowNum != 0 || data.useCharmNum != 0) {
        const IItem* left = DefinitionOf(Equipped(SimpleSlotEnum::LeftHand));
        if (data.useArrowNum != 0 && (!left || left->GetType() != ItemTypeEnum::Arrow)) {
            return SkillCheckEnum::EMSKILL_NOTARROW;
        }
        if (data.useCharmNum != 0 && (!left || left->GetType() != ItemTypeEnum::Talisman)) {
            return SkillCheckEnum::EMSKILL_NOTCHARM;
        }
    }

    const std::int64_t strikes = strikeNum;
    // Equality fails, so at least one point must remain: two strikes at 50 HP are refused with 100
    // HP and allowed with 101. SP below may be used up completely.
    if (strikes * data.useHP >= CharData->SHP.Min)
        return SkillCheckEnum::EMSKILL_NOTHP;
    if (strikes * data.useMP >= CharData->SMP.Min)
        return SkillCheckEnum::EMSKILL_NOTMP;

    const IItem* right = DefinitionOf(Equipped(SimpleSlotEnum::RightHand));
    const IItem* left = DefinitionOf(Equipped(SimpleSlotEnum::LeftHand));
    const std::uint16_t sp =
        RuleMath::U16(static_cast<std::int64_t>(data.useSP) + (right ? right->GetRequiredSP() : 0) +
                      (left ? left->GetRequiredSP() : 0));
    if (CharData->SSP.Min < strikes * sp)
        return SkillCheckEnum::EMSKILL_NOTSP;
    return SkillCheckEnum::EMSKILL_OK;
}

// Looks up the level again and does not rely on an earlier check; if the skill is unknown or not
// learned, nothing is spent.
void CharLogic::ACCOUNTSKILL(const GameModels::SNativeID& skillID, std::uint16_t strikeNum,
                             bool server) {
    std::uint16_t level = 0;
    if (IsDefenseSkill()) {
        if (skillID != SDefenseSkill.skillID)
            return;
        level = SDefenseSkill.level;
    } else {
        const CharSkill* learned = FindLearned(skillID);
        if (!learned)
            return;
        level = learned->Level;
    }
    const SkillBase* skill = GetSkillData(skillID);
    if (!skill)
        return;
    const SkillApplyDataLevel& data = skill->skillApplySettings.dataLevel.at(level);

    float delay = SKILLDELAY(skill->grade, level, GETLEVEL(), data.delayTime);
    // Shortens the local delay through its reference, so it has to run before the value is copied
    // into the cooldown.
    if (server)
        APPLY_MSGDELAY(delay);
    SkillDelayModel cooldown;
    cooldown.Id = skillID;
    cooldown.Delay = delay;
    MapSkillDelay.push_back(cooldown);

    for (std::uint16_t used : {data.useArrowNum, data.useCharmNum}) {
        if (used == 0)
            continue;
        // Fetched anew for each use, because UseLeftHand runs handlers that may change the
        // equipment.
        ItemInfo* left = Equipped(SimpleSlotEnum::LeftHand);
        if (DefinitionOf(left))
            UseLeftHand(*left, used);
    }

    const std::int64_t strikes = strikeNum;
    PAData& hp = CharData->SHP;
    PAData& mp = CharData->SMP;
    // Computed in signed 64 bits and held at zero, so a cost above the current value cannot wrap
    // around.
    hp.Min = RuleMath::U16(std::max<std::int64_t>(hp.Min - strikes * data.useHP, 0));
    mp.Min = RuleMath::U16(std::max<std::int64_t>(mp.Min - strikes * data.useMP, 0));
}

// Higher grade and skill level lengthen the delay, character level shortens it. Grade 30 at level
// 5 gives 150; divided by character level 40 that is 3 in whole numbers, and a base of 1.5 makes
// 4.5. Level 0 skips the division.
float CharLogic::SKILLDELAY(std::uint32_t skillGrade, std::uint16_t skillLevel,
                            std::uint16_t charLevel, float delay) {
    const std::uint32_t product = skillGrade * skillLevel;
    const std::uint32_t extra = charLevel == 0 ? 0 : product / charLevel;
    return static_cast<float>(extra) + delay;
}

// Changes the argument and also returns it: 1.0 becomes 0.7, while 0.2 becomes 0.
float CharLogic::APPLY_MSGDELAY(float& delay) {
    delay -= 0.3f;
    if (delay < 0.0f)
        delay = 0.0f;
    return delay;
}

std::uint16_t CharLogic::GETSKILLRANGE_TARGET(const SkillBase& skill) const {
    std::int64_t range = skill.targetRange;
    if (skill.skillApply == Enumerators::SkillApplyEnum::PHY_LONG) {
        range += RuleMath::Int(SumTargetRange);
    }
    if (skill.skillSide == Enumerators::SkillSideEnum::ENEMY) {
        // The two bonuses are added as floats and converted once, so their fractions can combine.
        range += RuleMath::Int(SumSkillAttackRange + SumPassive.sumSkillAttackRange);
    }
    // The sum is signed and may drop below one through negative bonuses; the result is then 1.
    return range > 1 ? RuleMath::U16(range) : 1;
}

// Follows the same steps as GETSKILLRANGE_TARGET, but its base depends on the skill level and it
// uses the apply-range bonuses.
std::uint16_t CharLogic::GETSKILLRANGE_APPLY(const SkillBase& skill, std::uint16_t level) const {
    std::int64_t range = skill.skillApplySettings.dataLevel.at(level).applyRange;
    if (skill.skillApply == Enumerators::SkillApplyEnum::PHY_LONG) {
        range += RuleMath::Int(SumTargetRange);
    }
    if (skill.skillSide == Enumerators::SkillSideEnum::ENEMY) {
        range += RuleMath::Int(SumSkillApplyRange + SumPassive.sumSkillApplyRange);
    }
    return range > 1 ? RuleMath::U16(range) : 1;
}

std::uint16_t CharLogic::RECEIVE_DAMAGE(std::uint16_t damage) {
    PAData& hp = CharData->SHP;
    const std::uint16_t old = hp.Min;
    hp.Decrease(damage);
    // Reports the HP really lost, not the damage asked for: if HP goes from 30 to 0 on a hit of
    // 50, the result is 30.
    return static_cast<std::uint16_t>(old - hp.Min);
}

}  // namespace ZOR::Mobile::GameModels
