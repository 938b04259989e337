#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text of a number field as typed, with every "," removed, read as a whole number; blank
// text reads as 0. Nothing when what is left is not a whole number of 64 bits.
std::optional<std::int64_t> ReadNumberField(std::string_view text);

// What a number field shows once `text` was typed: the number regrouped with ",", or nothing
// when it is not a whole number.
std::string RegroupNumberField(std::string_view text);

}  // namespace engine
