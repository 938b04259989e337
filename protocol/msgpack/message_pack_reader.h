#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "models/shared/date_time.h"
#include "protocol/msgpack/message_pack_code.h"
#include "protocol/msgpack/message_pack_type.h"

namespace MessagePack {

struct ExtensionHeader {
    std::int8_t TypeCode = 0;
    std::uint32_t Length = 0;
};

// Reads MessagePack from a span of bytes. Every read checks what is left and the type code; a
// failure throws and leaves the position unspecified. Cheap to copy, so a copy can peek ahead.
class MessagePackReader {
public:
    MessagePackReader() = default;
    explicit MessagePackReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Nesting depth, stepped by the readers of records, arrays and unions (MessagePackSecurity).
    std::int32_t Depth = 0;

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool End() const { return position_ >= bytes_.size(); }
    // The bytes not read yet.
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(position_); }
    // The position and the end as pointers, for readers that keep them in registers, and the
    // position set back from such a pointer.
    const std::uint8_t* Here() const { return bytes_.data() + position_; }
    const std::uint8_t* Limit() const { return bytes_.data() + bytes_.size(); }
    void Seek(const std::uint8_t* here) {
        position_ = static_cast<std::size_t>(here - bytes_.data());
    }

    // Reads of the forms the writer produces, at a pointer before limit. Each answers false and
    // takes nothing for any other form, a value out of range or too few bytes; the caller then
    // reads through the checked reader at the same place, which takes the rarer forms or throws.
    [[gnu::always_inline]] static bool TakeNil(const std::uint8_t*& p, const std::uint8_t* limit) {
        if (p != limit && *p == MessagePackCode::Nil) {
            ++p;
            return true;
        }
        return false;
    }
    // Counts are refused, as by ReadArrayHeader, when fewer bytes follow than elements.
    [[gnu::always_inline]] static bool TakeArrayHeader(const std::uint8_t*& p,
                                                       const std::uint8_t* limit,
                                                       std::uint32_t& count) {
        if (p == limit) {
            return false;
        }
        const std::size_t left = static_cast<std::size_t>(limit - p);
        if (*p >= MessagePackCode::MinFixArray && *p <= MessagePackCode::MaxFixArray) {
            count = *p & 0x0fu;
            if (count >= left) {
                return false;
            }
            ++p;
            return true;
        }
        if (*p == MessagePackCode::Array16 && left >= 3) {
            count = static_cast<std::uint32_t>((p[1] << 8) | p[2]);
            if (count > left - 3) {
                return false;
            }
            p += 3;
            return true;
        }
        return false;
    }
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)
        [[gnu::always_inline]] static bool TakeInteger(const std::uint8_t*& p,
                                                       const std::uint8_t* limit, T& value) {
        if (p == limit) {
            return false;
        }
        const std::uint8_t code = *p;
        const std::size_t left = static_cast<std::size_t>(limit - p);
        if (code <= MessagePackCode::MaxFixInt) {
            if (std::numeric_limits<T>::max() < 127 && code > std::numeric_limits<T>::max()) {
                return false;
            }
            value = static_cast<T>(code);
            ++p;
            return true;
        }
        if constexpr (std::is_signed_v<T>) {
            if (code >= MessagePackCode::MinNegativeFixInt) {
                value = static_cast<T>(static_cast<std::int8_t>(code));
                ++p;
                return true;
            }
        }
        if (code == MessagePackCode::UInt8 && left >= 2 &&
            p[1] <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            value = static_cast<T>(p[1]);
            p += 2;
            return true;
        }
        // A positive 16-bit signed value is written in the unsigned form too.
        if constexpr (std::numeric_limits<T>::max() >= 0x7fff) {
            if (code == MessagePackCode::UInt16 && left >= 3 &&
                static_cast<std::uint32_t>((p[1] << 8) | p[2]) <=
                    static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                value = static_cast<T>((p[1] << 8) | p[2]);
                p += 3;
                return true;
            }
        }
        if constexpr (std::numeric_limits<T>::max() >= 0x7fffffff) {
            if (code == MessagePackCode::UInt32 && left >= 5 &&
                Big32(p + 1) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(Big32(p + 1));
                p += 5;
                return true;
            }
        }
        if constexpr (std::is_signed_v<T>) {
            if (code == MessagePackCode::Int8 && left >= 2 &&
                static_cast<std::int8_t>(p[1]) >= std::numeric_limits<T>::min()) {
                value = static_cast<T>(static_cast<std::int8_t>(p[1]));
                p += 2;
                return true;
            }
            if constexpr (sizeof(T) >= 2) {
                if (code == MessagePackCode::Int16 && left >= 3) {
                    value = static_cast<T>(static_cast<std::int16_t>((p[1] << 8) | p[2]));
                    p += 3;
                    return true;
                }
            }
            if constexpr (sizeof(T) >= 4) {
                if (code == MessagePackCode::Int32 && left >= 5) {
                    value = static_cast<T>(static_cast<std::int32_t>(Big32(p + 1)));
                    p += 5;
                    return true;
                }
            }
        }
        return false;
    }
    [[gnu::always_inline]] static bool TakeSingle(const std::uint8_t*& p, const std::uint8_t* limit,
                                                  float& value) {
        if (limit - p >= 5 && *p == MessagePackCode::Float32) {
            value = std::bit_cast<float>(Big32(p + 1));
            p += 5;
            return true;
        }
        return false;
    }
    // The short string forms (fixstr, str8); the longer ones and nil are left to ReadStringView.
    [[gnu::always_inline]] static bool TakeShortString(const std::uint8_t*& p,
                                                       const std::uint8_t* limit,
                                                       std::string_view& text) {
        const auto left = static_cast<std::size_t>(limit - p);
        std::size_t header = 0;
        std::size_t length = 0;
        if (left >= 1 && *p >= MessagePackCode::MinFixStr && *p <= MessagePackCode::MaxFixStr) {
            header = 1;
            length = *p & 0x1fu;
        } else if (left >= 2 && *p == MessagePackCode::Str8) {
            header = 2;
            length = p[1];
        }
        if (header == 0 || left - header < length) {
            return false;
        }
        text = std::string_view(reinterpret_cast<const char*>(p + header), length);
        p += header + length;
        return true;
    }
    [[gnu::always_inline]] static bool TakeBoolean(const std::uint8_t*& p,
                                                   const std::uint8_t* limit, bool& value) {
        if (p != limit && (*p == MessagePackCode::True || *p == MessagePackCode::False)) {
            value = *p == MessagePackCode::True;
            ++p;
            return true;
        }
        return false;
    }

    std::uint8_t NextCode() const {
        if (End()) {
            ThrowNotEnoughBytes();
        }
        return bytes_[position_];
    }
    MessagePackType NextMessagePackType() const { return TypeOfCode(NextCode()); }

    bool IsNil() const { return NextCode() == MessagePackCode::Nil; }
    bool TryReadNil() {
        if (NextCode() == MessagePackCode::Nil) {
            ++position_;
            return true;
        }
        return false;
    }
    void ReadNil() {
        const std::uint8_t code = NextCode();
        if (code != MessagePackCode::Nil) {
            ThrowInvalidCode(code, "nil");
        }
        ++position_;
    }

    // The count is refused when fewer bytes remain than elements (each takes at least one).
    [[gnu::always_inline]] std::uint32_t ReadArrayHeader() {
        // The short headers inline; the others, and the refusals, out of line.
        const std::uint8_t* p = Here();
        std::uint32_t count = 0;
        if (TakeArrayHeader(p, Limit(), count)) {
            Seek(p);
            return count;
        }
        return ReadLongArrayHeader();
    }
    std::uint32_t ReadMapHeader();

    bool ReadBoolean() {
        const std::uint8_t code = NextCode();
        if (code == MessagePackCode::True || code == MessagePackCode::False) {
            ++position_;
            return code == MessagePackCode::True;
        }
        ThrowInvalidCode(code, "bool");
    }

    // Any integer form whose value T holds; otherwise the overflow error.
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>) [[gnu::always_inline]] T
        ReadInteger() {
        // The forms the writer produces, inline; every other form out of line.
        const std::uint8_t* p = Here();
        T value{};
        if (TakeInteger(p, Limit(), value)) {
            Seek(p);
            return value;
        }
        return ReadAnyInteger<T>();
    }

    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)T ReadAnyInteger() {
        const std::uint8_t code = NextCode();
        if (code <= MessagePackCode::MaxFixInt) {
            ++position_;
            if constexpr (std::numeric_limits<T>::max() < 127) {
                if (code > std::numeric_limits<T>::max()) {
                    ThrowOverflow();
                }
            }
            return static_cast<T>(code);
        }
        if (code >= MessagePackCode::MinNegativeFixInt) {
            ++position_;
            if constexpr (std::is_unsigned_v<T>) {
                ThrowOverflow();
            } else {
                return static_cast<T>(static_cast<std::int8_t>(code));
            }
        }
        bool negative = false;
        std::uint64_t magnitude = 0;  // the value itself, or its two's complement when negative
        switch (code) {
            case MessagePackCode::UInt8:
                magnitude = Load8();
                break;
            case MessagePackCode::UInt16:
                magnitude = Load16();
                break;
            case MessagePackCode::UInt32:
                magnitude = Load32();
                break;
            case MessagePackCode::UInt64:
                magnitude = Load64();
                break;
            case MessagePackCode::Int8:
                Signed(static_cast<std::int8_t>(Load8()), negative, magnitude);
                break;
            case MessagePackCode::Int16:
                Signed(static_cast<std::int16_t>(Load16()), negative, magnitude);
                break;
            case MessagePackCode::Int32:
                Signed(static_cast<std::int32_t>(Load32()), negative, magnitude);
                break;
            case MessagePackCode::Int64:
                Signed(static_cast<std::int64_t>(Load64()), negative, magnitude);
                break;
            default:
                ThrowInvalidCode(code, "an integer");
        }
        if (negative) {
            if constexpr (std::is_unsigned_v<T>) {
                ThrowOverflow();
            } else {
                const auto value = static_cast<std::int64_t>(magnitude);
                if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
                    ThrowOverflow();
                }
                return static_cast<T>(value);
            }
        }
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            ThrowOverflow();
        }
        return static_cast<T>(magnitude);
    }

    // Float 32, float 64 (narrowed) or any integer form (converted).
    [[gnu::always_inline]] float ReadSingle() {
        const std::uint8_t* p = Here();
        float value = 0;
        if (TakeSingle(p, Limit(), value)) {
            Seek(p);
            return value;
        }
        return ReadOtherSingle();
    }
    double ReadDouble();

    // A string's UTF-8 bytes as a view into the input; none for nil.
    std::optional<std::string_view> ReadStringView();
    // A byte string (bin 8, 16 or 32) as a view into the input; none for nil.
    std::optional<std::span<const std::uint8_t>> ReadBytes();

    ExtensionHeader ReadExtensionFormatHeader();
    // The three timestamp forms, as a UTC date and time.
    ZOR::Mobile::GameModels::DateTime ReadDateTime();

    std::span<const std::uint8_t> ReadRaw(std::size_t count) {
        Need(count);
        auto span = bytes_.subspan(position_, count);
        position_ += count;
        return span;
    }

    // Passes over one whole value, nested arrays and maps included.
    void Skip();

    [[gnu::always_inline]] static std::uint32_t Big32(const std::uint8_t* p) {
        return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
               (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
    }

    [[noreturn]] static void ThrowNotEnoughBytes();
    [[noreturn]] static void ThrowInvalidCode(std::uint8_t code, const char* expected);
    [[noreturn]] static void ThrowOverflow();

private:
    void Need(std::size_t count) const {
        if (Remaining() < count) {
            ThrowNotEnoughBytes();
        }
    }
    // Loaders consume the code byte and the bytes that follow it.
    std::uint8_t Load8() {
        Need(2);
        const std::uint8_t v = bytes_[position_ + 1];
        position_ += 2;
        return v;
    }
    std::uint16_t Load16() {
        Need(3);
        const std::uint8_t* p = bytes_.data() + position_ + 1;
        position_ += 3;
        return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    }
    std::uint32_t Load32() {
        Need(5);
        const std::uint8_t* p = bytes_.data() + position_ + 1;
        position_ += 5;
        return Big32(p);
    }
    std::uint64_t Load64() {
        Need(9);
        const std::uint8_t* p = bytes_.data() + position_ + 1;
        position_ += 9;
        return (static_cast<std::uint64_t>(Big32(p)) << 32) | Big32(p + 4);
    }
    static void Signed(std::int64_t value, bool& negative, std::uint64_t& magnitude) {
        negative = value < 0;
        magnitude = static_cast<std::uint64_t>(value);
    }
    std::uint32_t ReadLongArrayHeader();
    float ReadOtherSingle();
    // Length of a string, bin or ext header at the current code, consuming the header.
    std::uint32_t ReadLengthAfterCode(std::size_t lengthBytes);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace MessagePack
