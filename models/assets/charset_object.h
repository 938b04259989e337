/*
 * Describes the starting state of one character class as a data asset: identity, look, level,
 * points, pools, start place and item lists. JsonProperties binds the fields to their JSON keys.
 * DataAssetConverter::AddCharSet later copies fields from such objects into CharacterSetDatum
 * records, so a new field needs a line in both places to get that far.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/vector.h"
#include "models/character/default_char_set_items.h"
#include "models/character/player_constant.h"
#include "models/data/json_property.h"
#include "models/enums/character_enums.h"
#include "models/shared/pa_data.h"
#include "models/shared/paf_data.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// The class-template data asset: a new character's starting values and its class constants.
class CharsetObject : public engine::DataAsset {
public:
    Enumerators::TribeEnum tribe = Enumerators::TribeEnum::Human;
    // An object with nothing set has no class, yet its tribe is already Human and its school
    // SacredGate, so only the class shows that it was left unfilled.
    Enumerators::CharacterClassEnum emClass = Enumerators::CharacterClassEnum::None;
    Enumerators::SchoolEnum school = Enumerators::SchoolEnum::SacredGate;
    // Eight bits wide like face, so the value runs from 0 to 255.
    std::uint8_t hair = 0;
    std::uint8_t face = 0;
    // Signed, unlike the neighbouring numbers, so it can hold negative values.
    std::int16_t bright = 0;
    std::uint16_t level = 0;
    std::uint16_t guild = 0;
    // A double keeps whole amounts exact up to 2 to the power of 53; beyond that, single units can
    // be lost.
    double money = 0;
    std::uint16_t statsPoint = 0;
    std::uint16_t skillPoint = 0;
    PlayerConstant CharConstant;
    PAFData experience;
    PAData hp;
    PAData mp;
    PAData sp;
    std::uint16_t pk = 0;
    SNativeID startMapId;
    std::uint8_t startGate = 0;
    engine::Vector3 startPos;
    // This list and the three below start empty, so a template without any needs no special value.
    std::vector<SNativeID> item;
    std::vector<std::int32_t> quest;
    std::vector<DefaultCharSetPutOnItem> putOnItems;
    std::vector<DefaultCharSetInventory> inventory;

    static auto JsonProperties() {
        using Json::Member;
        // The keys repeat the member spelling letter for letter, including the capital in
        // "CharConstant", so keep the strings when renaming a member.
        return std::tuple{Member("tribe", &CharsetObject::tribe),
                          Member("emClass", &CharsetObject::emClass),
                          Member("school", &CharsetObject::school),
                          Member("hair", &CharsetObject::hair),
                          Member("face", &CharsetObject::face),
                          Member("bright", &CharsetObject::bright),
                          Member("level", &CharsetObject::level),
                          Member("guild", &CharsetObject::guild),
                          Member("money", &CharsetObject::money),
                          Member("statsPoint", &CharsetObject::statsPoint),
                          Member("skillPoint", &CharsetObject::skillPoint),
                          Member("CharConstant", &CharsetObject::CharConstant),
                          Member("experience", &CharsetObject::experience),
                          Member("hp", &CharsetObject::hp),
                          Member("mp", &CharsetObject::mp),
                          Member("sp", &CharsetObject::sp),
                          Member("pk", &CharsetObject::pk),
                          Member("startMapId", &CharsetObject::startMapId),
                          Member("startGate", &CharsetObject::startGate),
                          Member("startPos", &CharsetObject::startPos),
                          Member("item", &CharsetObject::item),
                          Member("quest", &CharsetObject::quest),
                          Member("putOnItems", &CharsetObject::putOnItems),
                          Member("inventory", &CharsetObject::inventory)};
    }
};

}  // namespace ZOR::Mobile::GameModels
