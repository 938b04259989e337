/*
 * Writes and reads whole numbers grouped in threes, covering the full signed 64-bit range. Both
 * directions work on an unsigned magnitude and treat the sign separately.
 */
#include "engine/ui/number_format.h"

#include <limits>

namespace engine {

std::string FormatThousands(std::int64_t value) {
    // Unsigned magnitude: the lowest value has no positive counterpart.
    std::uint64_t mag =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(mag);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0)
        out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where the digits left are a multiple of three: in 1234567 before index
        // 1 (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::optional<std::int64_t> ParseThousands(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    if (auto first = text.find(','); first != std::string_view::npos) {
        // A first group of 1 to 3 digits, then only ",ddd" groups.
        if (first == 0 || first > 3 || (text.size() - first) % 4 != 0)
            return std::nullopt;
        for (std::size_t i = first; i < text.size(); ++i) {
            // Commas must stand at exactly every fourth place from the first one, so "1,2345,67"
            // fails although its length fits.
            if (((i - first) % 4 == 0) != (text[i] == ','))
                return std::nullopt;
        }
    }
    std::uint64_t mag = 0;
    constexpr std::uint64_t kMaxPos = std::numeric_limits<std::int64_t>::max();
    // The negative side reaches one further than the positive side.
    const std::uint64_t limit = negative ? kMaxPos + 1 : kMaxPos;
    for (char c : text) {
        if (c == ',')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so mag * 10 + d can neither pass the limit nor wrap. For
        // 9223372036854775808 the last step compares 922337203685477580 with 922337203685477579
        // and refuses.
        if (mag > (limit - d) / 10)
            return std::nullopt;
        mag = mag * 10 + d;
    }
    // Negating while unsigned also handles the lowest value, whose magnitude does not fit the
    // signed type.
    if (negative)
        return static_cast<std::int64_t>(0 - mag);
    return static_cast<std::int64_t>(mag);
}

}  // namespace engine
