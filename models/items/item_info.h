#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "models/enums/item_enums.h"
#include "models/items/i_item.h"
#include "models/shared/date_time.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels::Item {

// One concrete item instance, as the server sends it for every item a character owns.
struct ItemInfo {
    static constexpr int MaxOptValue = 4;

    // Definition of Id, looked up on the client; never sent. Definitions outlive instances.
    const IItem* Item = nullptr;
    SNativeID Id;
    SNativeID DisguiseId;
    DateTime BornDateTime = ZeroDateTime;
    DateTime DisguiseBornTime = ZeroDateTime;
    std::uint16_t GeneratedNum = 0;
    std::uint16_t TurnNum = 1;
    Enumerators::ItemGenerateEnums GenerationType = Enumerators::ItemGenerateEnums::Default;
    std::uint8_t FieldId = 0;
    std::uint8_t ChannelId = 0;
    std::uint8_t Damage = 0;
    std::uint8_t Defense = 0;
    std::uint8_t ResistanceElectric = 0;
    std::uint8_t ResistanceFire = 0;
    std::uint8_t ResistanceIce = 0;
    std::uint8_t ResistancePoison = 0;
    std::uint8_t ResistanceSpirit = 0;
    Enumerators::ItemRandomOptionsEnums OptionTypes1 = Enumerators::ItemRandomOptionsEnums::None;
    Enumerators::ItemRandomOptionsEnums OptionTypes2 = Enumerators::ItemRandomOptionsEnums::None;
    Enumerators::ItemRandomOptionsEnums OptionTypes3 = Enumerators::ItemRandomOptionsEnums::None;
    Enumerators::ItemRandomOptionsEnums OptionTypes4 = Enumerators::ItemRandomOptionsEnums::None;
    // Raw option values, entry i for OptionTypes(i+1); a received list may be shorter, or
    // absent (nil), which is not the same as an empty list.
    std::optional<std::vector<std::int16_t>> OptionTypesValues =
        std::vector<std::int16_t>(MaxOptValue, 0);

    ItemInfo() = default;
    explicit ItemInfo(const SNativeID& sNativeID) : Id(sNativeID) {}
    // Born now, on the system clock.
    ItemInfo(const SNativeID& sNativeID, std::uint16_t stack);

    // A copy of every field except the definition link, which stays unset.
    static ItemInfo CopyOf(const ItemInfo& itemInfo);

    void AssignGrades(const ItemInfo& itemInfo);
    // Zeroes one grade; EMGRINDING_NONE zeroes all seven.
    void ResetGrind(Enumerators::GrindingTypeEnum typeEnum);
    // Raises one grade by one, to 255 at most; EMGRINDING_NONE raises none.
    void AddGrind(Enumerators::GrindingTypeEnum typeEnum);
    // Same definition, born on the same calendar date.
    bool IsEqual(const ItemInfo& itemInfo) const;
    bool IsGM_GENITEM() const { return GenerationType == Enumerators::ItemGenerateEnums::GMEdit; }
    std::uint8_t GetGrade(Enumerators::GrindingTypeEnum grindingType) const;
    std::uint8_t GradeDamage() const;
    std::uint8_t GradeDefense() const;
    float GetOptionValue(Enumerators::ItemRandomOptionsEnums randomOpt) const;
};

}  // namespace ZOR::Mobile::GameModels::Item
