#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "models/constants/game_define.h"
#include "models/data/json_property.h"
#include "models/definitions/skill_apply.h"
#include "models/definitions/skill_learn.h"
#include "models/enums/skill_enums.h"
#include "models/shared/animation_info.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The fields every skill definition shares; the records differ only in their name field.
struct SkillDefinition {
    SNativeID data;
    std::uint32_t grade = 0;
    std::uint32_t maxLevel = Constants::GameDefine::SkillMaxLevel;
    std::uint16_t targetRange = 50;
    float delayDamage = 0.0f;
    std::string description;
    Enumerators::SkillRoleEnum skillRole = Enumerators::SkillRoleEnum::NORMAL;
    Enumerators::SkillActionEnum skillAction = Enumerators::SkillActionEnum::NORMAL;
    Enumerators::SkillApplyEnum skillApply = Enumerators::SkillApplyEnum::MAGIC;
    Enumerators::SkillTargetEnum skillTarget = Enumerators::SkillTargetEnum::TAR_SPEC;
    Enumerators::SkillAreaEnum skillArea = Enumerators::SkillAreaEnum::SELF;
    Enumerators::SkillSideEnum skillSide = Enumerators::SkillSideEnum::ENEMY;
    Enumerators::SkillAttackTypeEnum useLeftItem =
        Enumerators::SkillAttackTypeEnum::SKILLATT_NOCARE;
    Enumerators::SkillAttackTypeEnum useRightItem =
        Enumerators::SkillAttackTypeEnum::SKILLATT_NOCARE;
    AnimationInfo Animation;
    std::string animationKey;
    GameModels::SkillApply skillApplySettings;
    GameModels::SkillLearn skillLearnSettings;

    const SNativeID& Data() const { return data; }
    void Data(SNativeID value) { data = value; }
    std::uint32_t Grade() const { return grade; }
    void Grade(std::uint32_t value) { grade = value; }
    std::uint32_t MaxLevel() const { return maxLevel; }
    void MaxLevel(std::uint32_t value) { maxLevel = value; }
    std::uint16_t TargetRange() const { return targetRange; }
    void TargetRange(std::uint16_t value) { targetRange = value; }
    float DelayDamage() const { return delayDamage; }
    void DelayDamage(float value) { delayDamage = value; }
    const std::string& Description() const { return description; }
    void Description(std::string value) { description = std::move(value); }
    Enumerators::SkillRoleEnum SkillRole() const { return skillRole; }
    void SkillRole(Enumerators::SkillRoleEnum value) { skillRole = value; }
    Enumerators::SkillActionEnum SkillAction() const { return skillAction; }
    void SkillAction(Enumerators::SkillActionEnum value) { skillAction = value; }
    Enumerators::SkillApplyEnum SkillApply() const { return skillApply; }
    void SkillApply(Enumerators::SkillApplyEnum value) { skillApply = value; }
    Enumerators::SkillTargetEnum SkillTarget() const { return skillTarget; }
    void SkillTarget(Enumerators::SkillTargetEnum value) { skillTarget = value; }
    Enumerators::SkillAreaEnum SkillArea() const { return skillArea; }
    void SkillArea(Enumerators::SkillAreaEnum value) { skillArea = value; }
    Enumerators::SkillSideEnum SkillSide() const { return skillSide; }
    void SkillSide(Enumerators::SkillSideEnum value) { skillSide = value; }
    Enumerators::SkillAttackTypeEnum UseLeftItem() const { return useLeftItem; }
    void UseLeftItem(Enumerators::SkillAttackTypeEnum value) { useLeftItem = value; }
    Enumerators::SkillAttackTypeEnum UseRightItem() const { return useRightItem; }
    void UseRightItem(Enumerators::SkillAttackTypeEnum value) { useRightItem = value; }
    const std::string& AnimationKey() const { return animationKey; }
    void AnimationKey(std::string value) { animationKey = std::move(value); }

    // The skill data file form: the fields in order with the record's name second; the
    // description is never written.
    template <typename NameMember>
    static auto JsonPropertiesWith(NameMember name) {
        using R = SkillDefinition;
        using Json::Member;
        return std::tuple{Member("data", &R::data),
                          name,
                          Member("grade", &R::grade),
                          Member("maxLevel", &R::maxLevel),
                          Member("targetRange", &R::targetRange),
                          Member("delayDamage", &R::delayDamage),
                          Member("skillRole", &R::skillRole),
                          Member("skillAction", &R::skillAction),
                          Member("skillApply", &R::skillApply),
                          Member("skillTarget", &R::skillTarget),
                          Member("skillArea", &R::skillArea),
                          Member("skillSide", &R::skillSide),
                          Member("useLeftItem", &R::useLeftItem),
                          Member("useRightItem", &R::useRightItem),
                          Member("Animation", &R::Animation),
                          Member("animationKey", &R::animationKey),
                          Member("skillApplySettings", &R::skillApplySettings),
                          Member("skillLearnSettings", &R::skillLearnSettings)};
    }
};

}  // namespace ZOR::Mobile::GameModels
