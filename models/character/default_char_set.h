/*
 * Gathers the game-logic constants in one record and adds two read-only lookups for the parts that
 * need a bounds check. GetNeedExp combines MaxLevel with EXPTable, and GetClassInit maps a school
 * index to one of the three template lists. Both answer with a neutral value, 0 or null, when the
 * input is out of range, and neither changes the record. The remaining constants are read straight
 * from the fields, so code that indexes the other lists has to check their sizes itself.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/character/character_set_datum.h"
#include "models/character/s_player_kill.h"
#include "models/data/json_property.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The game-logic constants shared with the server; built once in the client and never
// changed afterwards. Fields the client's conversion does not fill keep their initial values.
struct DefaultCharSet {
    // The schools are numbered fields and not an array. A fourth school would need its own name,
    // map and gate here, another ClassInit list, another case in GetClassInit and the matching
    // entries in JsonProperties.
    std::string SchoolName00;
    SNativeID StartMap00;
    std::int32_t StartGate00 = 0;
    std::string SchoolName01;
    SNativeID StartMap01;
    std::int32_t StartGate01 = 0;
    std::string SchoolName02;
    SNativeID StartMap02;
    std::int32_t StartGate02 = 0;
    bool PartyToOtherSchool = false;
    bool ClubToOtherSchool = false;
    // While this is still 0, GetNeedExp returns 0 for every level, even if EXPTable is already
    // filled.
    std::int32_t MaxLevel = 0;  // no level-up at or above it
    std::int32_t MaxStatsP = 0;
    // GetClassInit returns the address of one of these three lists, so they must not be moved or
    // destroyed while a caller still holds that pointer.
    std::vector<CharacterSetDatum> ClassInit0;
    std::vector<CharacterSetDatum> ClassInit1;
    std::vector<CharacterSetDatum> ClassInit2;
    std::uint16_t MaxItemHold = 0;
    std::uint16_t MaxItemAge = 0;
    float BodyRadius = 0.0f;
    float MobTracing = 0.0f;
    std::uint16_t MaxMobTracking = 0;
    float HPIncreasePer = 0.0f;
    float MPIncreasePer = 0.0f;
    float SPIncreasePer = 0.0f;
    float HPIncrease = 0.0f;
    float MPIncrease = 0.0f;
    float SPIncrease = 0.0f;
    float ReactValidScale = 0.0f;
    std::int32_t MaxAttackRangeShort = 0;
    std::int32_t CriticalMax = 0;
    std::int32_t CriticalDamage = 0;
    float LowSeedDamage = 0.0f;
    float DamageDecRate = 0.0f;
    float DamageGradeK = 0.0f;
    float LowSPHitDrop = 0.0f;
    float LowSPDamage = 0.0f;
    std::int32_t BasicDisSP = 0;
    float PkPointDecreasePhy = 0.0f;
    float PkPointDecreaseMagic = 0.0f;
    float ResistG = 0.0f;
    float ResistPhysicG = 0.0f;
    float RecExpRate = 0.0f;
    float ExpScale = 0.0f;
    float KillExpRate = 0.0f;
    float ConfrontSchoolExpScale = 0.0f;
    std::uint16_t LevelStatsPoint = 0;
    std::uint16_t LevelSkillPoint = 0;
    float ItemDropScale = 0.0f;
    float ItemDropLowerScale = 0.0f;
    float MoneyDropScale = 0.0f;
    float MoneyLuckRate = 0.0f;
    // This and CrushingBlowDamage are unsigned, while CriticalMax and CriticalDamage are signed.
    // Subtracting past zero wraps here: 5 minus 10 gives 4294967291, not -5.
    std::uint32_t CrushingBlowMax = 0;
    std::uint32_t CrushingBlowDamage = 0;
    float CrushBlowRange = 0.0f;
    std::vector<std::int32_t> StateBlowLevelList;
    // The member has the same name as its element type, so the type is written with its namespace;
    // the bare name would change its meaning inside the struct, which C++ does not allow.
    std::vector<GameModels::SPlayerKill> SPlayerKill;
    bool EnchantTerminateItem = false;
    std::uint16_t GradeMax = 0;
    // Empty until filled. GradeMax does not set the size of this list, so an index that is below
    // GradeMax can still lie past its end.
    std::vector<std::uint16_t> UseGradeNum;
    std::uint16_t GradeMaxRegi = 0;
    std::uint16_t DamageGrade = 0;
    std::uint16_t DefenseGrade = 0;
    std::uint16_t FDamageGrade = 0;
    std::uint16_t FDefenseGrade = 0;
    std::uint16_t GradeBeforeMaxAddDamage = 0;
    std::uint16_t GradeMaxAddDamage = 0;
    std::uint16_t GradeBeforeMaxAddDefense = 0;
    std::uint16_t GradeMaxAddDefense = 0;
    // The grade lists are separate vectors with no shared length, so a valid index into one of
    // them proves nothing about another.
    std::vector<float> FDamageGradeTop;
    std::vector<float> FDefenseGradeTop;
    // The key strings in JsonProperties use the same spelling as these five fields. Changing a key
    // there would change the data format, while renaming only the member would not.
    std::uint16_t ResistancFireGrade = 0;
    std::uint16_t ResistancIceGrade = 0;
    std::uint16_t ResistancElecGrade = 0;
    std::uint16_t ResistancPoisonGrade = 0;
    std::uint16_t ResistancSpiritGrade = 0;
    std::vector<float> FGradeRate;
    std::vector<float> FGradeResetRate;
    std::vector<float> FGradeTerminateRate;
    // The level itself is the index, with no shift by one: entry 0 belongs to level 0. The entries
    // are 64-bit, as is CharData::Experience, so amounts above 2147483647 fit. Read it through
    // GetNeedExp, which copes with a table shorter than MaxLevel.
    std::vector<std::int64_t> EXPTable;  // experience needed to rise from each level
    // No lookup guards this table, and its length is not tied to that of EXPTable, so check the
    // size before indexing.
    std::vector<float> EXPRateTable;

    // Experience needed to rise from the level: entry `level` of EXPTable below MaxLevel, 0 at
    // or above it, and 0 for a level the table does not reach.
    std::int64_t GetNeedExp(std::int32_t level) const {
        // With MaxLevel 3 and EXPTable {0, 100, 250}, level 2 passes and yields 250, while level 3
        // stops here and yields 0 even if the table had a fourth entry. A result of 0 can
        // therefore mean that there is no further level, so a caller testing experience >= needed
        // has to treat 0 separately, or the test succeeds at the top level.
        if (level < 0 || level >= MaxLevel)
            return 0;
        // The level is known to be zero or more at this point, so the cast keeps its value and
        // lets it be compared with size() without mixing signed and unsigned.
        const auto index = static_cast<std::size_t>(level);
        // Covers a table that ends before MaxLevel: with MaxLevel 5 and three entries, level 3
        // passes the check above but gets 0 here instead of reading past the end.
        return index < EXPTable.size() ? EXPTable[index] : 0;
    }
    // The class templates of school 0, 1 or 2; none for any other index.
    const std::vector<CharacterSetDatum>* GetClassInit(std::int32_t schoolIndex) const {
        // Returns an address to avoid copying a whole list of templates and to leave null free as
        // the answer for an unknown school. The pointer is to const, so callers can read the
        // templates but not change them through it.
        switch (schoolIndex) {
            case 0:
                return &ClassInit0;
            case 1:
                return &ClassInit1;
            case 2:
                return &ClassInit2;
            default:
                // Reached for negative indexes as well as for 3 and above, so callers must test
                // for null first. A known school without templates is a different case: it gives a
                // valid pointer to an empty list.
                return nullptr;
        }
    }

    static auto JsonProperties() {
        using R = DefaultCharSet;
        using Json::Member;
        // Lists the stored fields only; the results of GetNeedExp and GetClassInit are worked out
        // on demand and have no key. The order follows the declarations above, which makes a
        // forgotten field easier to spot when one is added.
        return std::tuple{Member("SchoolName00", &R::SchoolName00),
                          Member("StartMap00", &R::StartMap00),
                          Member("StartGate00", &R::StartGate00),
                          Member("SchoolName01", &R::SchoolName01),
                          Member("StartMap01", &R::StartMap01),
                          Member("StartGate01", &R::StartGate01),
                          Member("SchoolName02", &R::SchoolName02),
                          Member("StartMap02", &R::StartMap02),
                          Member("StartGate02", &R::StartGate02),
                          Member("PartyToOtherSchool", &R::PartyToOtherSchool),
                          Member("ClubToOtherSchool", &R::ClubToOtherSchool),
                          Member("MaxLevel", &R::MaxLevel),
                          Member("MaxStatsP", &R::MaxStatsP),
                          Member("ClassInit0", &R::ClassInit0),
                          Member("ClassInit1", &R::ClassInit1),
                          Member("ClassInit2", &R::ClassInit2),
                          Member("MaxItemHold", &R::MaxItemHold),
                          Member("MaxItemAge", &R::MaxItemAge),
                          Member("BodyRadius", &R::BodyRadius),
                          Member("MobTracing", &R::MobTracing),
                          Member("MaxMobTracking", &R::MaxMobTracking),
                          Member("HPIncreasePer", &R::HPIncreasePer),
                          Member("MPIncreasePer", &R::MPIncreasePer),
                          Member("SPIncreasePer", &R::SPIncreasePer),
                          Member("HPIncrease", &R::HPIncrease),
                          Member("MPIncrease", &R::MPIncrease),
                          Member("SPIncrease", &R::SPIncrease),
                          Member("ReactValidScale", &R::ReactValidScale),
                          Member("MaxAttackRangeShort", &R::MaxAttackRangeShort),
                          Member("CriticalMax", &R::CriticalMax),
                          Member("CriticalDamage", &R::CriticalDamage),
                          Member("LowSeedDamage", &R::LowSeedDamage),
                          Member("DamageDecRate", &R::DamageDecRate),
                          Member("DamageGradeK", &R::DamageGradeK),
                          Member("LowSPHitDrop", &R::LowSPHitDrop),
                          Member("LowSPDamage", &R::LowSPDamage),
                          Member("BasicDisSP", &R::BasicDisSP),
                          Member("PkPointDecreasePhy", &R::PkPointDecreasePhy),
                          Member("PkPointDecreaseMagic", &R::PkPointDecreaseMagic),
                          Member("ResistG", &R::ResistG),
                          Member("ResistPhysicG", &R::ResistPhysicG),
                          Member("RecExpRate", &R::RecExpRate),
                          Member("ExpScale", &R::ExpScale),
                          Member("KillExpRate", &R::KillExpRate),
                          Member("ConfrontSchoolExpScale", &R::ConfrontSchoolExpScale),
                          Member("LevelStatsPoint", &R::LevelStatsPoint),
                          Member("LevelSkillPoint", &R::LevelSkillPoint),
                          Member("ItemDropScale", &R::ItemDropScale),
                          Member("ItemDropLowerScale", &R::ItemDropLowerScale),
                          Member("MoneyDropScale", &R::MoneyDropScale),
                          Member("MoneyLuckRate", &R::MoneyLuckRate),
                          Member("CrushingBlowMax", &R::CrushingBlowMax),
                          Member("CrushingBlowDamage", &R::CrushingBlowDamage),
                          Member("CrushBlowRange", &R::CrushBlowRange),
                          Member("StateBlowLevelList", &R::StateBlowLevelList),
                          Member("SPlayerKill", &R::SPlayerKill),
                          Member("EnchantTerminateItem", &R::EnchantTerminateItem),
                          Member("GradeMax", &R::GradeMax),
                          Member("UseGradeNum", &R::UseGradeNum),
                          Member("GradeMaxRegi", &R::GradeMaxRegi),
                          Member("DamageGrade", &R::DamageGrade),
                          Member("DefenseGrade", &R::DefenseGrade),
                          Member("FDamageGrade", &R::FDamageGrade),
                          Member("FDefenseGrade", &R::FDefenseGrade),
                          Member("GradeBeforeMaxAddDamage", &R::GradeBeforeMaxAddDamage),
                          Member("GradeMaxAddDamage", &R::GradeMaxAddDamage),
                          Member("GradeBeforeMaxAddDefense", &R::GradeBeforeMaxAddDefense),
                          Member("GradeMaxAddDefense", &R::GradeMaxAddDefense),
                          Member("FDamageGradeTop", &R::FDamageGradeTop),
                          Member("FDefenseGradeTop", &R::FDefenseGradeTop),
                          Member("ResistancFireGrade", &R::ResistancFireGrade),
                          Member("ResistancIceGrade", &R::ResistancIceGrade),
                          Member("ResistancElecGrade", &R::ResistancElecGrade),
                          Member("ResistancPoisonGrade", &R::ResistancPoisonGrade),
                          Member("ResistancSpiritGrade", &R::ResistancSpiritGrade),
                          Member("FGradeRate", &R::FGradeRate),
                          Member("FGradeResetRate", &R::FGradeResetRate),
                          Member("FGradeTerminateRate", &R::FGradeTerminateRate),
                          Member("EXPTable", &R::EXPTable),
                          Member("EXPRateTable", &R::EXPRateTable)};
    }
};

}  // namespace ZOR::Mobile::GameModels
