/*
 * Describes the starting state of one character class as plain data: identity, starting values,
 * items and class constants. DefaultCharSet keeps three lists of these templates and returns a
 * list by school index. Nested records are held by value, so copying a template copies them too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/character/default_char_set_items.h"
#include "models/character/player_constant.h"
#include "models/data/json_property.h"
#include "models/enums/character_enums.h"
#include "models/shared/pa_data.h"
#include "models/shared/paf_data.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The class template of one school: a new character's starting values (carried for the
// server) and the class constants.
struct CharacterSetDatum {
    Enumerators::TribeEnum Tribe = Enumerators::TribeEnum::Human;
    // Starts as None, so a template must be given its class before a search for a playable class
    // can match it.
    Enumerators::CharacterClassEnum EmClass =
        Enumerators::CharacterClassEnum::None;  // the key by which templates are found
    Enumerators::SchoolEnum School = Enumerators::SchoolEnum::SacredGate;
    std::uint16_t Hair = 0;
    std::uint16_t Face = 0;
    std::int16_t Bright = 0;
    std::uint16_t Level = 0;
    std::uint16_t Guild = 0;
    // A double here, while CharData::Money is a 64-bit integer: converting 10.5 to that type gives
    // 10.
    double Money = 0.0;
    std::uint16_t StatsPoint = 0;
    std::uint16_t SkillPoint = 0;
    PAFData Experience;
    PAData Hp;
    PAData Mp;
    PAData Sp;
    std::uint16_t Pk = 0;
    SNativeID StartMapId;
    std::uint16_t StartGate = 0;
    // Identifiers alone; PutOnItems and Inventory below also carry quantity, upgrade and element
    // for each item.
    std::vector<SNativeID> Item;
    std::vector<std::int32_t> Quest;
    std::vector<DefaultCharSetPutOnItem> PutOnItems;
    std::vector<DefaultCharSetInventory> Inventory;
    PlayerConstant CharConstant;  // held by value

    static auto JsonProperties() {
        using R = CharacterSetDatum;
        using Json::Member;
        // The keys are plain strings that repeat the member names. A new field needs its own entry
        // here, and changing a key changes the data format even if the code still compiles.
        return std::tuple{Member("Tribe", &R::Tribe),
                          Member("EmClass", &R::EmClass),
                          Member("School", &R::School),
                          Member("Hair", &R::Hair),
                          Member("Face", &R::Face),
                          Member("Bright", &R::Bright),
                          Member("Level", &R::Level),
                          Member("Guild", &R::Guild),
                          Member("Money", &R::Money),
                          Member("StatsPoint", &R::StatsPoint),
                          Member("SkillPoint", &R::SkillPoint),
                          Member("Experience", &R::Experience),
                          Member("Hp", &R::Hp),
                          Member("Mp", &R::Mp),
                          Member("Sp", &R::Sp),
                          Member("Pk", &R::Pk),
                          Member("StartMapId", &R::StartMapId),
                          Member("StartGate", &R::StartGate),
                          Member("Item", &R::Item),
                          Member("Quest", &R::Quest),
                          Member("PutOnItems", &R::PutOnItems),
                          Member("Inventory", &R::Inventory),
                          Member("CharConstant", &R::CharConstant)};
    }
};

}  // namespace ZOR::Mobile::GameModels
