/*
 * Carries the game-logic constants from a JSON text into typed members. A loader such as
 * JsonAssetLoader makes a default asset, fills it through the list in JsonProperties and registers
 * it, so later loads of the same path share one object. DefaultCharset uses the asset in two ways:
 * Awake converts it into the rule record, while the event methods read the effect paths from it at
 * each event. A path changed after Awake is therefore picked up, but a changed constant is not
 * converted again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/assets/charset_object.h"
#include "models/character/s_player_kill.h"
#include "models/data/json_property.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The game-logic constants data asset. Effect templates and sound clips are resource paths.
class DefaultCharsetObject : public engine::DataAsset {
public:
    // The suffixes 00, 01 and 02 each tie together a name, a start map and a start gate. A further
    // school would need three more members here and three more entries in JsonProperties.
    std::string schoolName00;
    SNativeID startMap00;
    // Holds 0 to 255. A C++ stream prints a uint8_t as a character, so convert it to int before
    // writing it to text.
    std::uint8_t startGate00 = 0;
    std::string schoolName01;
    SNativeID startMap01;
    std::uint8_t startGate01 = 0;
    std::string schoolName02;
    SNativeID startMap02;
    std::uint8_t startGate02 = 0;
    bool partyToOtherSchool = false;
    bool clubToOtherSchool = false;
    // The conversion to DefaultCharSet throws when the experience table is shorter than this, so
    // raise the table together with the level. At 255 a uint8_t loop counter tested with <= would
    // never end, since 255 + 1 wraps to 0; count with an int.
    std::uint8_t maxLevel = 0;
    std::uint16_t maxStatsP = 0;
    // The three lists have separate keys and sizes, and nothing here makes them equally long. Each
    // is empty until filled, so check its own size before indexing.
    std::vector<CharsetObject> classInit0;
    std::vector<CharsetObject> classInit1;
    std::vector<CharsetObject> classInit2;
    // DefaultCharset reads this path on each level-up. A path without a template costs a logged
    // warning and the effect, but does not stop the game event.
    std::string psLEVELUP_EFFECT;
    std::string psSELECT_CHAR;
    // Played after the player has been moved, so it shows at the respawn point.
    std::string psREBIRTH_EFFECT;
    // Played when an enemy respawns; the death of an enemy uses psMOB_DIE_BLOOD instead, with its
    // own rotation.
    std::string psMOB_GEM_EFFECT;
    // Read only while no target marker exists, so a new path shows nothing until the current
    // marker is gone.
    std::string psTARGET_EFFECT;
    std::string psSKILL_LEARN_EFFECT;
    std::string psMOB_DIE_BLOOD;
    std::string sPICKUP_ITEM;
    std::string GRINDING_SUCCEED;
    std::string GRINDING_FAIL;
    std::string GRINDING_RESET;
    std::string GRINDING_BROKEN;
    // The 16-bit members hold 0 to 65535. Arithmetic on them runs in int, but storing the result
    // back wraps: 65535 + 1 becomes 0, and 0 - 1 becomes 65535.
    std::uint16_t maxItemHold = 0;
    std::uint16_t maxItemAge = 0;
    float bodyRadius = 0;
    float mobTracing = 0;
    // This trio and the one below differ only by the suffix Per, and all six are floats, so the
    // compiler cannot catch a swap of the two in code that reads them.
    float hPIncreasePer = 0;
    float mPIncreasePer = 0;
    float sPIncreasePer = 0;
    float hPIncrease = 0;
    float mPIncrease = 0;
    float sPIncrease = 0;
    float reactValidScale = 0;
    std::uint16_t maxAttackRangeShort = 0;
    std::uint16_t maxMobTracking = 0;
    // Signed, while crushingBlowMax and crushingBlowDamage are unsigned. Comparing the two kinds
    // directly converts the signed side, so -1 would count as 4294967295; cast before mixing them.
    std::int32_t criticalMax = 0;
    std::int32_t criticalDamage = 0;
    float lowSeedDamage = 0;
    float damageDecRate = 0;
    float damageGradeK = 0;
    float lowSPDamage = 0;
    float lowSPHitDrop = 0;
    std::int32_t basicDisSP = 0;
    float pkPointDecreasePhy = 0;
    float pkPointDecreaseMagic = 0;
    float recExpRate = 0;
    float expScale = 0;
    float killExpRate = 0;
    float confrontSchoolExpScale = 0;
    std::uint16_t levelStatsPoint = 0;
    std::uint16_t levelSkillPoint = 0;
    float moneyDropScale = 0;
    float itemDropScale = 0;
    float itemDropLowerScale = 0;
    float moneyLuckRate = 0;
    float resistG = 0;
    float resistPhysicG = 0;
    std::uint32_t crushingBlowMax = 0;
    std::uint32_t crushingBlowDamage = 0;
    float crushBlowRange = 0;
    // Starts empty and has no fixed length here, so readers must take the bound from size() and
    // not from a constant.
    std::vector<std::int32_t> stateBlowLevelList;
    std::vector<SPlayerKill> sPlayerKill;
    std::uint16_t gradeMax = 0;
    std::vector<std::uint16_t> useGradeNum;
    std::uint16_t gradeMaxRegi = 0;
    std::uint16_t damageGrade = 0;
    std::uint16_t defenseGrade = 0;
    // An integer despite the f prefix, as is fDefenseGrade; a value such as 1.5 assigned to it
    // would be cut to 1. The similarly named fDamageGradeTop and fDefenseGradeTop are lists of
    // floats.
    std::uint16_t fDamageGrade = 0;
    std::uint16_t fDefenseGrade = 0;
    std::uint16_t gradeBeforeMaxAddDamage = 0;
    std::uint16_t gradeMaxAddDamage = 0;
    std::uint16_t gradeBeforeMaxAddDefense = 0;
    std::uint16_t gradeMaxAddDefense = 0;
    std::vector<float> fDamageGradeTop;
    std::vector<float> fDefenseGradeTop;
    // The five names are spelled without a final t in resistance, and the JSON keys share that
    // spelling. Renaming a key means changing the data texts as well.
    std::uint16_t resistancFireGrade = 0;
    std::uint16_t resistancIceGrade = 0;
    std::uint16_t resistancElecGrade = 0;
    std::uint16_t resistancPoisonGrade = 0;
    std::uint16_t resistancSpiritGrade = 0;
    // The three rate lists are filled independently, so an index valid in one need not be valid in
    // the others.
    std::vector<float> fGradeRate;
    std::vector<float> fGradeResetRate;
    std::vector<float> fGradeTerminateRate;
    bool enchantTerminateItem = false;
    // 64-bit entries allow values beyond 2147483647, the limit of a 32-bit int; keep sums and
    // counters in int64_t too. ExperienceTableObject has a list under the same key, but that is a
    // different asset, and the conversion receives it separately through ExperienceTable.
    std::vector<std::int64_t> expTable;

    // Static because the entries are member pointers and not values: one list serves every
    // instance, and the serializer applies it to the object it is given. The return type is auto
    // because it spells out the type of each entry.
    static auto JsonProperties() {
        using Json::Member;
        // Each member declared above needs an entry here, or its value in the text has no way into
        // the object and the default stays. The compiler checks the member pointer but not the
        // quoted key, so a mistyped key still builds. The inherited name is not listed because
        // JsonAssetLoader sets it from the last part of the path.
        return std::tuple{
            Member("schoolName00", &DefaultCharsetObject::schoolName00),
            Member("startMap00", &DefaultCharsetObject::startMap00),
            Member("startGate00", &DefaultCharsetObject::startGate00),
            Member("schoolName01", &DefaultCharsetObject::schoolName01),
            Member("startMap01", &DefaultCharsetObject::startMap01),
            Member("startGate01", &DefaultCharsetObject::startGate01),
            Member("schoolName02", &DefaultCharsetObject::schoolName02),
            Member("startMap02", &DefaultCharsetObject::startMap02),
            Member("startGate02", &DefaultCharsetObject::startGate02),
            Member("partyToOtherSchool", &DefaultCharsetObject::partyToOtherSchool),
            Member("clubToOtherSchool", &DefaultCharsetObject::clubToOtherSchool),
            Member("maxLevel", &DefaultCharsetObject::maxLevel),
            Member("maxStatsP", &DefaultCharsetObject::maxStatsP),
            Member("classInit0", &DefaultCharsetObject::classInit0),
            Member("classInit1", &DefaultCharsetObject::classInit1),
            Member("classInit2", &DefaultCharsetObject::classInit2),
            Member("psLEVELUP_EFFECT", &DefaultCharsetObject::psLEVELUP_EFFECT),
            Member("psSELECT_CHAR", &DefaultCharsetObject::psSELECT_CHAR),
            Member("psREBIRTH_EFFECT", &DefaultCharsetObject::psREBIRTH_EFFECT),
            Member("psMOB_GEM_EFFECT", &DefaultCharsetObject::psMOB_GEM_EFFECT),
            Member("psTARGET_EFFECT", &DefaultCharsetObject::psTARGET_EFFECT),
            Member("psSKILL_LEARN_EFFECT", &DefaultCharsetObject::psSKILL_LEARN_EFFECT),
            Member("psMOB_DIE_BLOOD", &DefaultCharsetObject::psMOB_DIE_BLOOD),
            Member("sPICKUP_ITEM", &DefaultCharsetObject::sPICKUP_ITEM),
            Member("GRINDING_SUCCEED", &DefaultCharsetObject::GRINDING_SUCCEED),
            Member("GRINDING_FAIL", &DefaultCharsetObject::GRINDING_FAIL),
            Member("GRINDING_RESET", &DefaultCharsetObject::GRINDING_RESET),
            Member("GRINDING_BROKEN", &DefaultCharsetObject::GRINDING_BROKEN),
            Member("maxItemHold", &DefaultCharsetObject::maxItemHold),
            Member("maxItemAge", &DefaultCharsetObject::maxItemAge),
            Member("bodyRadius", &DefaultCharsetObject::bodyRadius),
            Member("mobTracing", &DefaultCharsetObject::mobTracing),
            Member("hPIncreasePer", &DefaultCharsetObject::hPIncreasePer),
            Member("mPIncreasePer", &DefaultCharsetObject::mPIncreasePer),
            Member("sPIncreasePer", &DefaultCharsetObject::sPIncreasePer),
            Member("hPIncrease", &DefaultCharsetObject::hPIncrease),
            Member("mPIncrease", &DefaultCharsetObject::mPIncrease),
            Member("sPIncrease", &DefaultCharsetObject::sPIncrease),
            Member("reactValidScale", &DefaultCharsetObject::reactValidScale),
            Member("maxAttackRangeShort", &DefaultCharsetObject::maxAttackRangeShort),
            Member("maxMobTracking", &DefaultCharsetObject::maxMobTracking),
            Member("criticalMax", &DefaultCharsetObject::criticalMax),
            Member("criticalDamage", &DefaultCharsetObject::criticalDamage),
            Member("lowSeedDamage", &DefaultCharsetObject::lowSeedDamage),
            Member("damageDecRate", &DefaultCharsetObject::damageDecRate),
            Member("damageGradeK", &DefaultCharsetObject::damageGradeK),
            Member("lowSPDamage", &DefaultCharsetObject::lowSPDamage),
            Member("lowSPHitDrop", &DefaultCharsetObject::lowSPHitDrop),
            Member("basicDisSP", &DefaultCharsetObject::basicDisSP),
            Member("pkPointDecreasePhy", &DefaultCharsetObject::pkPointDecreasePhy),
            Member("pkPointDecreaseMagic", &DefaultCharsetObject::pkPointDecreaseMagic),
            Member("recExpRate", &DefaultCharsetObject::recExpRate),
            Member("expScale", &DefaultCharsetObject::expScale),
            Member("killExpRate", &DefaultCharsetObject::killExpRate),
            Member("confrontSchoolExpScale", &DefaultCharsetObject::confrontSchoolExpScale),
            Member("levelStatsPoint", &DefaultCharsetObject::levelStatsPoint),
            Member("levelSkillPoint", &DefaultCharsetObject::levelSkillPoint),
            Member("moneyDropScale", &DefaultCharsetObject::moneyDropScale),
            Member("itemDropScale", &DefaultCharsetObject::itemDropScale),
            Member("itemDropLowerScale", &DefaultCharsetObject::itemDropLowerScale),
            Member("moneyLuckRate", &DefaultCharsetObject::moneyLuckRate),
            Member("resistG", &DefaultCharsetObject::resistG),
            Member("resistPhysicG", &DefaultCharsetObject::resistPhysicG),
            Member("crushingBlowMax", &DefaultCharsetObject::crushingBlowMax),
            Member("crushingBlowDamage", &DefaultCharsetObject::crushingBlowDamage),
            Member("crushBlowRange", &DefaultCharsetObject::crushBlowRange),
            Member("stateBlowLevelList", &DefaultCharsetObject::stateBlowLevelList),
            Member("sPlayerKill", &DefaultCharsetObject::sPlayerKill),
            Member("gradeMax", &DefaultCharsetObject::gradeMax),
            Member("useGradeNum", &DefaultCharsetObject::useGradeNum),
            Member("gradeMaxRegi", &DefaultCharsetObject::gradeMaxRegi),
            Member("damageGrade", &DefaultCharsetObject::damageGrade),
            Member("defenseGrade", &DefaultCharsetObject::defenseGrade),
            Member("fDamageGrade", &DefaultCharsetObject::fDamageGrade),
            Member("fDefenseGrade", &DefaultCharsetObject::fDefenseGrade),
            Member("gradeBeforeMaxAddDamage", &DefaultCharsetObject::gradeBeforeMaxAddDamage),
            Member("gradeMaxAddDamage", &DefaultCharsetObject::gradeMaxAddDamage),
            Member("gradeBeforeMaxAddDefense", &DefaultCharsetObject::gradeBeforeMaxAddDefense),
            Member("gradeMaxAddDefense", &DefaultCharsetObject::gradeMaxAddDefense),
            Member("fDamageGradeTop", &DefaultCharsetObject::fDamageGradeTop),
            Member("fDefenseGradeTop", &DefaultCharsetObject::fDefenseGradeTop),
            Member("resistancFireGrade", &DefaultCharsetObject::resistancFireGrade),
            Member("resistancIceGrade", &DefaultCharsetObject::resistancIceGrade),
            Member("resistancElecGrade", &DefaultCharsetObject::resistancElecGrade),
            Member("resistancPoisonGrade", &DefaultCharsetObject::resistancPoisonGrade),
            Member("resistancSpiritGrade", &DefaultCharsetObject::resistancSpiritGrade),
            Member("fGradeRate", &DefaultCharsetObject::fGradeRate),
            Member("fGradeResetRate", &DefaultCharsetObject::fGradeResetRate),
            Member("fGradeTerminateRate", &DefaultCharsetObject::fGradeTerminateRate),
            Member("enchantTerminateItem", &DefaultCharsetObject::enchantTerminateItem),
            Member("expTable", &DefaultCharsetObject::expTable)};
    }
};

}  // namespace ZOR::Mobile::GameModels
