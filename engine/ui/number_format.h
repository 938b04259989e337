#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole numbers with "," between groups of three digits, whatever the locale:
// 1234567 -> "1,234,567", -1000 -> "-1,000".
std::string FormatThousands(std::int64_t value);

// Reads a number written by FormatThousands, or plain digits without separators. Empty
// text, misplaced separators, other characters and values outside 64 bits give nothing.
std::optional<std::int64_t> ParseThousands(std::string_view text);

}  // namespace engine
