#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// A 64-bit pair used for experience: Min = experience now, Max = needed for the next level.
struct PAFData {
    std::int64_t Min = 0;
    std::int64_t Max = 0;

    constexpr PAFData() = default;
    constexpr PAFData(std::int64_t low, std::int64_t high) : Min(low), Max(high) {}

    void Limit();
    void CheckMinimum(std::int32_t minimum);
    // True once the experience for the next level is passed.
    bool IsOver() const { return Min > Max; }
    // Min - value, floored at 0; a negative value raises Min (saturating).
    void Decrease(std::int32_t value);

    constexpr bool operator==(const PAFData&) const = default;
};

}  // namespace ZOR::Mobile::GameModels
