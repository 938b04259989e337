#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// A 16-bit pair: a gauge (Min = now, Max = maximum) or a range (low, high). Changed in place.
struct PAData {
    std::uint16_t Min = 0;
    std::uint16_t Max = 0;

    constexpr PAData() = default;
    constexpr PAData(std::uint16_t low, std::uint16_t high) : Min(low), Max(high) {}

    // Min is lowered to Max when above it.
    void Limit();
    // Min is raised to minimum when below it (clamped to the 16-bit range).
    void CheckMinimum(std::int32_t minimum);
    void ToFull();
    // Min - value, floored at 0.
    void Decrease(std::uint16_t value);
    // Adds value (or value percent of Max when rate is set), capped at Max.
    void Increase(std::uint16_t value, bool rate);
    // Min + value clamped into 0..Max; returns how far Min moved.
    std::uint16_t Variation(std::int32_t value);
    // Adds value to both ends, each kept within 1..65535.
    void VarParam(std::int32_t value);
    void Reset();

    constexpr bool operator==(const PAData&) const = default;
};

}  // namespace ZOR::Mobile::GameModels
