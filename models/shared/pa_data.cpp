/*
 * Changes a 16-bit pair in place, computing in wider integers and clamping before the result is
 * stored. Most changes move Min against Max; VarParam shifts both ends.
 */
#include "models/shared/pa_data.h"

#include <algorithm>
#include <cstdint>

namespace ZOR::Mobile::GameModels {

namespace {

std::uint16_t ClampToU16(std::int64_t v, std::int64_t lo) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, lo, 0xFFFF));
}

}  // namespace

void PAData::Limit() {
    if (Min > Max)
        Min = Max;
}

void PAData::CheckMinimum(std::int32_t minimum) {
    // Max is not consulted, so Min may end above it until Limit is called.
    if (Min < minimum)
        Min = ClampToU16(minimum, 0);
}

void PAData::ToFull() {
    Min = Max;
}

void PAData::Decrease(std::uint16_t value) {
    Min = value > Min ? 0 : static_cast<std::uint16_t>(Min - value);
}

void PAData::Increase(std::uint16_t value, bool rate) {
    // 64-bit: value x Max does not fit a signed 32-bit number.
    std::int64_t increment = rate ? static_cast<std::int64_t>(value) * Max / 100 : value;
    // With Max 250, a rate of 10 adds 25, so Min 240 stops at 250.
    Min = static_cast<std::uint16_t>(std::min<std::int64_t>(Max, Min + increment));
}

std::uint16_t PAData::Variation(std::int32_t value) {
    std::int64_t next = std::clamp<std::int64_t>(static_cast<std::int64_t>(Min) + value, 0, Max);
    // Taken before Min is overwritten: Min 30 with value -50 moves to 0 and returns 30, not 50.
    std::int64_t diff = next - Min;
    Min = static_cast<std::uint16_t>(next);
    return static_cast<std::uint16_t>(diff < 0 ? -diff : diff);
}

void PAData::VarParam(std::int32_t value) {
    Min = ClampToU16(static_cast<std::int64_t>(Min) + value, 1);
    Max = ClampToU16(static_cast<std::int64_t>(Max) + value, 1);
}

void PAData::Reset() {
    Min = 0;
    Max = 0;
}

}  // namespace ZOR::Mobile::GameModels
