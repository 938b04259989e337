/*
 * Carries a character's level, maps, positions, items, money and attributes as a plain record and
 * binds them to JSON keys. It has no Validate, so nothing here limits a value beyond the range of
 * its type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/data/shared_records_json.h"
#include "models/items/item_info.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The character update record the server shares; the client sends none.
struct CharacterUpdateDTM {
    std::uint16_t Level = 0;
    std::uint16_t StartMap = 0;
    std::uint8_t StarGate = 0;
    // Items are held by shared_ptr, so copying this record shares the ItemInfo objects instead of
    // cloning them. An entry can be null; test it before use.
    std::vector<std::shared_ptr<GameModels::Item::ItemInfo>> EquippedItemsData;
    std::vector<std::shared_ptr<GameModels::Item::ItemInfo>> InventoryItemsData;
    GameModels::SNativeID SaveMap;
    // The vector fixes no number of coordinates and starts empty, so check its size before
    // indexing. The same holds for ReturnPos.
    std::vector<float> SavePos;
    GameModels::SNativeID ReturnMap;
    std::vector<float> ReturnPos;
    // Signed and 64 bits wide, as Money is, so totals above 2147483647 fit.
    std::int64_t Experience = 0;
    std::uint16_t StatsPoints = 0;
    std::uint32_t SkillPoints = 0;
    std::int64_t Money = 0;
    std::uint16_t ChaPower = 0;
    std::uint16_t ChaDex = 0;
    std::uint16_t ChaIntel = 0;
    std::uint16_t ChaStrong = 0;
    std::uint16_t ChaSpirit = 0;
    std::uint16_t ChaStamina = 0;

    static auto JsonProperties() {
        using R = CharacterUpdateDTM;
        using ZOR::Mobile::Json::Member;
        // The strings are the JSON names and are independent of the members: a member can be
        // renamed while its string stays, but a new field needs its own entry here to be mapped.
        return std::tuple{Member("Level", &R::Level),
                          Member("StartMap", &R::StartMap),
                          Member("StarGate", &R::StarGate),
                          Member("EquippedItemsData", &R::EquippedItemsData),
                          Member("InventoryItemsData", &R::InventoryItemsData),
                          Member("SaveMap", &R::SaveMap),
                          Member("SavePos", &R::SavePos),
                          Member("ReturnMap", &R::ReturnMap),
                          Member("ReturnPos", &R::ReturnPos),
                          Member("Experience", &R::Experience),
                          Member("StatsPoints", &R::StatsPoints),
                          Member("SkillPoints", &R::SkillPoints),
                          Member("Money", &R::Money),
                          Member("ChaPower", &R::ChaPower),
                          Member("ChaDex", &R::ChaDex),
                          Member("ChaIntel", &R::ChaIntel),
                          Member("ChaStrong", &R::ChaStrong),
                          Member("ChaSpirit", &R::ChaSpirit),
                          Member("ChaStamina", &R::ChaStamina)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
