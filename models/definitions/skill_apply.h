#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "models/constants/game_define.h"
#include "models/data/json_property.h"
#include "models/enums/combat_enums.h"
#include "models/enums/skill_enums.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The numbers of one skill level.
struct SkillApplyDataLevel {
    float delayTime = 0.0f;  // seconds before the skill can be used again
    float life = 0.0f;       // duration of the effect
    std::uint16_t applyRange = 0;
    std::uint16_t applyNum = 1;
    std::uint16_t applyAngle = 0;
    std::uint16_t pierceNum = 0;
    std::uint16_t tarNum = 1;
    float basicVar = 0.0f;
    std::uint16_t useArrowNum = 0;
    std::uint16_t useCharmNum = 0;
    std::uint16_t useBulletNum = 0;
    std::uint16_t useExp = 0;
    std::uint16_t useHP = 0;
    std::uint16_t useMP = 0;
    std::uint16_t useSP = 0;
    std::uint16_t useCP = 0;
    std::uint32_t data = 0;
    std::uint16_t useHPPty = 0;
    std::uint16_t useMPPty = 0;
    std::uint16_t useSPPty = 0;

    static auto JsonProperties() {
        using R = SkillApplyDataLevel;
        using Json::Member;
        return std::tuple{Member("delayTime", &R::delayTime),
                          Member("life", &R::life),
                          Member("applyRange", &R::applyRange),
                          Member("applyNum", &R::applyNum),
                          Member("applyAngle", &R::applyAngle),
                          Member("pierceNum", &R::pierceNum),
                          Member("tarNum", &R::tarNum),
                          Member("basicVar", &R::basicVar),
                          Member("useArrowNum", &R::useArrowNum),
                          Member("useCharmNum", &R::useCharmNum),
                          Member("useBulletNum", &R::useBulletNum),
                          Member("useExp", &R::useExp),
                          Member("useHP", &R::useHP),
                          Member("useMP", &R::useMP),
                          Member("useSP", &R::useSP),
                          Member("useCP", &R::useCP),
                          Member("data", &R::data),
                          Member("useHPPty", &R::useHPPty),
                          Member("useMPPty", &R::useMPPty),
                          Member("useSPPty", &R::useSPPty)};
    }
};

// Chance and values of the state blow a skill level inflicts.
struct SkillStateBlow {
    float rate = 0.0f;
    float var1 = 0.0f;
    float var2 = 0.0f;

    static auto JsonProperties() {
        using R = SkillStateBlow;
        return std::tuple{Json::Member("rate", &R::rate), Json::Member("var1", &R::var1),
                          Json::Member("var2", &R::var2)};
    }
};

// One impact of a skill, with a value per level.
struct SkillImpacts {
    Enumerators::SkillImpactAddOnEnum impactAddOnEnum =
        Enumerators::SkillImpactAddOnEnum::EMIMPACTA_NONE;
    std::vector<float> addOnVar = std::vector<float>(Constants::GameDefine::SkillMaxLevel, 0.0f);
    std::vector<float> addOnVar2 = std::vector<float>(Constants::GameDefine::SkillMaxLevel, 0.0f);

    static auto JsonProperties() {
        using R = SkillImpacts;
        return std::tuple{Json::Member("impactAddOnEnum", &R::impactAddOnEnum),
                          Json::Member("addOnVar", &R::addOnVar),
                          Json::Member("addOnVar2", &R::addOnVar2)};
    }
};

// The values of one special effect at one level.
struct Spec {
    float var1 = 0.0f;
    float var2 = 0.0f;
    float var3 = 1.0f;
    float var4 = 1.0f;
    std::uint32_t flag = 0;
    SNativeID nativeId;

    static auto JsonProperties() {
        using R = Spec;
        using Json::Member;
        return std::tuple{Member("var1", &R::var1), Member("var2", &R::var2),
                          Member("var3", &R::var3), Member("var4", &R::var4),
                          Member("flag", &R::flag), Member("nativeId", &R::nativeId)};
    }
};

// One special effect of a skill, with its values per level.
struct SkillSpecs {
    Enumerators::SkillSpecAddOnEnum specAddOnEnum = Enumerators::SkillSpecAddOnEnum::EMSPECA_NULL;
    std::vector<Spec> spec = std::vector<Spec>(Constants::GameDefine::SkillMaxLevel);

    static auto JsonProperties() {
        using R = SkillSpecs;
        return std::tuple{Json::Member("specAddOnEnum", &R::specAddOnEnum),
                          Json::Member("spec", &R::spec)};
    }
};

// What a skill does, level by level. Tables are sized from GameDefine when made; a table read
// from a data file keeps the length the file gives, so readers check the level against size().
struct SkillApply {
    Enumerators::SkillEMTypesEnum basicType = Enumerators::SkillEMTypesEnum::EMFOR_HP;
    Enumerators::ElementEnum element = Enumerators::ElementEnum::EMELEMENT_SPIRIT;
    std::vector<SkillApplyDataLevel> dataLevel =
        std::vector<SkillApplyDataLevel>(Constants::GameDefine::SkillMaxLevel);
    std::uint32_t cureFlag = 0;
    Enumerators::StateBlowEnum stateBlow = Enumerators::StateBlowEnum::EMBLOW_NONE;
    std::vector<SkillStateBlow> stateBlows =
        std::vector<SkillStateBlow>(Constants::GameDefine::SkillMaxLevel);
    std::vector<SkillImpacts> impacts =
        std::vector<SkillImpacts>(Constants::GameDefine::SkillMaxImpact);
    std::vector<SkillSpecs> specs = std::vector<SkillSpecs>(Constants::GameDefine::SkillMaxSpec);
    std::uint32_t unknownData = 0;

    static auto JsonProperties() {
        using R = SkillApply;
        using Json::Member;
        return std::tuple{
            Member("basicType", &R::basicType),    Member("element", &R::element),
            Member("dataLevel", &R::dataLevel),    Member("cureFlag", &R::cureFlag),
            Member("stateBlow", &R::stateBlow),    Member("stateBlows", &R::stateBlows),
            Member("impacts", &R::impacts),        Member("specs", &R::specs),
            Member("unknownData", &R::unknownData)};
    }
};

}  // namespace ZOR::Mobile::GameModels
