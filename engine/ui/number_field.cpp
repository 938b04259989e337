/*
 * Reads and redraws number fields leniently: separators are dropped wherever they stand, then the
 * strict parser judges the rest.
 */
#include "engine/ui/number_field.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/number_format.h"

namespace engine {

namespace {

std::string WithoutSeparators(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != ',')
            digits.push_back(c);
    }
    return digits;
}

}  // namespace

std::optional<std::int64_t> ReadNumberField(std::string_view text) {
    const std::string digits = WithoutSeparators(text);
    // all_of holds for no characters too, so "" and "," read as 0, whereas RegroupNumberField
    // gives empty text for them.
    if (std::all_of(digits.begin(), digits.end(),
                    [](unsigned char c) { return std::isspace(c) != 0; }))
        return 0;
    return ParseThousands(digits);
}

std::string RegroupNumberField(std::string_view text) {
    // Misplaced separators are repaired: "12,34" comes back as "1,234".
    const auto value = ParseThousands(WithoutSeparators(text));
    return value ? FormatThousands(*value) : std::string();
}

}  // namespace engine
