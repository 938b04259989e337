#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/enums/character_enums.h"
#include "models/items/item_info.h"
#include "models/shared/char_skill.h"
#include "models/shared/char_stats.h"
#include "models/shared/pa_data.h"
#include "models/shared/paf_data.h"

namespace ZOR::Mobile::GameModels::DTM {

// One character as the account web API sends it; the character rule engine keeps its
// derived values in it while the game runs. The live gauges (SHP, SMP, SSP, SExperience) never
// travel as JSON.
struct CharData {
    std::string Id;
    std::string UserId;
    std::string Name;
    Enumerators::TribeEnum Tribe = Enumerators::TribeEnum::Human;
    Enumerators::CharacterClassEnum Class = Enumerators::CharacterClassEnum::None;
    Enumerators::SchoolEnum School = Enumerators::SchoolEnum::SacredGate;
    Enumerators::GenderEnum Gender = Enumerators::GenderEnum::Female;
    std::uint16_t HairType = 0;
    std::uint16_t HairColorType = 0;
    std::uint16_t FaceType = 0;
    std::uint16_t HP = 0;
    std::uint16_t MP = 0;
    std::uint16_t SP = 0;
    std::uint16_t Level = 0;
    std::int64_t Experience = 0;
    std::int64_t Money = 0;
    std::uint16_t StatsPoints = 0;
    std::uint32_t SkillPoints = 0;
    std::int32_t BrightPoints = 0;
    std::uint16_t StartMap = 0;
    std::uint8_t StarGate = 0;
    std::vector<CharSkill> ExpSkills;
    std::vector<std::shared_ptr<Item::ItemInfo>>
        EquippedItemsData;  // index = SimpleSlotEnum value; may be shorter than 7
    std::vector<std::shared_ptr<Item::ItemInfo>>
        InventoryItemsData;  // index = inventory slot; may be shorter than 24
    std::uint16_t SaveMap = 0;
    float SavePosX = 0.0f;
    float SavePosY = 0.0f;
    float SavePosZ = 0.0f;
    std::uint16_t ReturnMap = 0;
    float ReturnPosX = 0.0f;
    float ReturnPosY = 0.0f;
    float ReturnPosZ = 0.0f;
    PAData SHP;
    PAData SMP;
    PAData SSP;
    PAFData SExperience;
    std::uint16_t _pa = 0;
    std::uint16_t _sa = 0;
    std::uint16_t _ma = 0;
    CharStats Stats;  // the character's own stats (from stat points)
    std::uint16_t ChaPower = 0;
    std::uint16_t ChaDex = 0;
    std::uint16_t ChaIntel = 0;
    std::uint16_t ChaStrong = 0;
    std::uint16_t ChaSpirit = 0;
    std::uint16_t ChaStamina = 0;

    std::uint16_t PA() const { return _pa; }
    void PA(std::uint16_t value) { _pa = value; }
    std::uint16_t SA() const { return _sa; }
    void SA(std::uint16_t value) { _sa = value; }
    std::uint16_t MA() const { return _ma; }
    void MA(std::uint16_t value) { _ma = value; }

    // The dense class index of Class; raises std::invalid_argument for a class outside the
    // eight playable ones.
    Enumerators::CharacterIndexEnum GETCHARINDEX() const;

    // The entry of the slot, or none when the list does not reach it or holds no entry there.
    std::shared_ptr<Item::ItemInfo> GetEquippedItem(std::size_t slot) const {
        return slot < EquippedItemsData.size() ? EquippedItemsData[slot] : nullptr;
    }
    std::shared_ptr<Item::ItemInfo> GetInventoryItem(std::size_t slot) const {
        return slot < InventoryItemsData.size() ? InventoryItemsData[slot] : nullptr;
    }

    static auto JsonProperties();
};

// Keys: the stored values, PA, SA, MA, the six stored stats, then the fields _pa, _sa, _ma and
// Stats; matched without regard to case on reading.
inline auto CharData::JsonProperties() {
    using R = CharData;
    using Json::Member;
    return std::tuple{
        Member("Id", &R::Id),
        Member("UserId", &R::UserId),
        Member("Name", &R::Name),
        Member("Tribe", &R::Tribe),
        Member("Class", &R::Class),
        Member("School", &R::School),
        Member("Gender", &R::Gender),
        Member("HairType", &R::HairType),
        Member("HairColorType", &R::HairColorType),
        Member("FaceType", &R::FaceType),
        Member("HP", &R::HP),
        Member("MP", &R::MP),
        Member("SP", &R::SP),
        Member("Level", &R::Level),
        Member("Experience", &R::Experience),
        Member("Money", &R::Money),
        Member("StatsPoints", &R::StatsPoints),
        Member("SkillPoints", &R::SkillPoints),
        Member("BrightPoints", &R::BrightPoints),
        Member("StartMap", &R::StartMap),
        Member("StarGate", &R::StarGate),
        Member("ExpSkills", &R::ExpSkills),
        Member("EquippedItemsData", &R::EquippedItemsData),
        Member("InventoryItemsData", &R::InventoryItemsData),
        Member("SaveMap", &R::SaveMap),
        Member("SavePosX", &R::SavePosX),
        Member("SavePosY", &R::SavePosY),
        Member("SavePosZ", &R::SavePosZ),
        Member("ReturnMap", &R::ReturnMap),
        Member("ReturnPosX", &R::ReturnPosX),
        Member("ReturnPosY", &R::ReturnPosY),
        Member("ReturnPosZ", &R::ReturnPosZ),
        Json::Property<R>(
            "PA", [](const R& r) { return r.PA(); }, [](R& r, std::uint16_t v) { r.PA(v); }),
        Json::Property<R>(
            "SA", [](const R& r) { return r.SA(); }, [](R& r, std::uint16_t v) { r.SA(v); }),
        Json::Property<R>(
            "MA", [](const R& r) { return r.MA(); }, [](R& r, std::uint16_t v) { r.MA(v); }),
        Member("ChaPower", &R::ChaPower),
        Member("ChaDex", &R::ChaDex),
        Member("ChaIntel", &R::ChaIntel),
        Member("ChaStrong", &R::ChaStrong),
        Member("ChaSpirit", &R::ChaSpirit),
        Member("ChaStamina", &R::ChaStamina),
        Member("_pa", &R::_pa),
        Member("_sa", &R::_sa),
        Member("_ma", &R::_ma),
        Member("Stats", &R::Stats)};
}

}  // namespace ZOR::Mobile::GameModels::DTM
