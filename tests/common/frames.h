#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace test_common {

// One frame of the connection: the payload's length as 2 bytes little-endian, then the payload.
inline std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(payload.size() & 0xFF),
                                    static_cast<std::uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

inline std::vector<std::uint8_t> Frame(std::initializer_list<std::uint8_t> payload) {
    return Frame(std::span<const std::uint8_t>(payload.begin(), payload.size()));
}

}  // namespace test_common
