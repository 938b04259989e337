/*
 * Converts numbers and text to and from a little-endian byte stream by shifting single bytes, so
 * the result does not depend on the host's byte order. Writer appends to the caller's vector,
 * while Reader moves one cursor, at_, through bytes it does not own, so values must be read in the
 * order they were written. Floats travel as the bits of an Int32, and text follows a
 * variable-length size.
 */
#include "engine/platform/object_stream.h"

#include <cstring>

namespace engine::object_stream {

namespace {

// A length takes at most five 7-bit groups and stays below 2^31.
constexpr int MaxLengthBytes = 5;

}  // namespace

void Writer::Int32(std::int32_t value) {
    // Shifting an unsigned copy keeps the sign out of it: -2 goes out as FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        Byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void Writer::UInt16(std::uint16_t value) {
    Byte(static_cast<std::uint8_t>(value));
    Byte(static_cast<std::uint8_t>(value >> 8));
}

void Writer::Single(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Int32(static_cast<std::int32_t>(bits));
}

void Writer::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so empty text still writes a length byte of 0. A length of 300
    // becomes AC 02, the high bit of AC telling that another group follows.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length != 0)
            b |= 0x80;
        Byte(b);
    } while (length != 0);
    out_.insert(out_.end(), text.begin(), text.end());
}

std::optional<std::uint8_t> Reader::Byte() {
    if (left() < 1)
        return std::nullopt;
    return bytes_[at_++];
}

std::optional<std::int32_t> Reader::Int32() {
    if (left() < 4)
        return std::nullopt;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return static_cast<std::int32_t>(u);
}

std::optional<std::uint16_t> Reader::UInt16() {
    if (left() < 2)
        return std::nullopt;
    const auto value = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return value;
}

std::optional<float> Reader::Single() {
    const auto bits = Int32();
    if (!bits)
        return std::nullopt;
    float value = 0;
    const auto u = static_cast<std::uint32_t>(*bits);
    std::memcpy(&value, &u, sizeof value);
    return value;
}

std::optional<std::uint32_t> Reader::Length() {
    std::uint32_t value = 0;
    for (int i = 0; i < MaxLengthBytes; ++i) {
        const auto b = Byte();
        if (!b)
            return std::nullopt;
        // The fifth group lands at bit 28, so a value above 7 would reach bit 31; the test also
        // refuses a continuation bit here.
        if (i == MaxLengthBytes - 1 && *b > 0x07)
            return std::nullopt;
        value |= static_cast<std::uint32_t>(*b & 0x7F) << (7 * i);
        if ((*b & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<std::string> Reader::String() {
    const auto length = Length();
    // Length has moved at_ past the prefix, so left() counts only the bytes after it.
    if (!length || *length > left())
        return std::nullopt;
    std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + *length));
    at_ += *length;
    return text;
}

}  // namespace engine::object_stream
