#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace ZOR::Mobile::GameModels {

// Date-times of shared records: 100-nanosecond ticks on the system clock (UTC), which spans the
// zero date 0001-01-01 and matches the server's resolution.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

// 0001-01-01 00:00:00, the value of a date-time nobody set.
inline constexpr DateTime ZeroDateTime{
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

inline DateTime DateTimeNow() {
    return std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::now());
}

// True when both fall on the same calendar day; the time of day is ignored.
inline bool IsSameDate(DateTime a, DateTime b) {
    return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

}  // namespace ZOR::Mobile::GameModels
