#pragma once

#include <cstdint>
#include <string>

namespace ZOR::Mobile::GameModels {

// Two-part identifier of every item, skill, crow and map definition; 0xFFFF in a half means empty.
struct SNativeID {
    static constexpr std::uint16_t EmptyHalf = 0xFFFF;

    std::uint16_t MainId = EmptyHalf;
    std::uint16_t SubId = EmptyHalf;

    // The empty identifier (0xFFFF, 0xFFFF); a constant, so no record can change it.
    static const SNativeID ID_Null;

    constexpr SNativeID() = default;
    constexpr explicit SNativeID(std::uint16_t id) : MainId(id), SubId(0) {}
    constexpr SNativeID(std::uint16_t mainId, std::uint16_t subId) : MainId(mainId), SubId(subId) {}

    constexpr bool IsValidNativeID() const { return MainId != EmptyHalf && SubId != EmptyHalf; }
    constexpr bool IsEqual(const SNativeID& sNativeID) const {
        return MainId == sNativeID.MainId && SubId == sNativeID.SubId;
    }
    constexpr bool IsNotEqual(const SNativeID& sNativeID) const { return !IsEqual(sNativeID); }
    constexpr void Reset() {
        MainId = EmptyHalf;
        SubId = EmptyHalf;
    }
    // "MainId/SubId" in decimal.
    std::string ToString() const;

    constexpr bool operator==(const SNativeID&) const = default;
};

inline constexpr SNativeID SNativeID::ID_Null{};

}  // namespace ZOR::Mobile::GameModels
