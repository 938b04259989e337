/*
 * Turns hex text into bytes and back, so tests can write and compare binary data in readable form.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace test_common {

using Bytes = std::vector<std::uint8_t>;

// "92 D2 00" to bytes; blanks are ignored.
inline Bytes FromHex(std::string_view text) {
    Bytes bytes;
    // Holds the first digit of a pair; -1 means none is waiting.
    int high = -1;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c == ' ') {
            // Skipped without touching high, so a blank may even stand between the two digits of a
            // byte.
            continue;
        } else {
            throw std::invalid_argument("not a hex digit");
        }
        if (high < 0) {
            high = digit;
        } else {
            // The second digit completes the byte: D then 2 gives 13 * 16 + 2 = 210.
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

// Bytes as "92 D2 00", upper case, one blank between bytes.
inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        // The high half comes first: 0xD2 gives D, then 2.
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace test_common
