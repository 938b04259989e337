/*
 * Decodes MessagePack values from a byte span, taking the longer or rarer forms that the inline
 * readers of the header decline, and turning malformed input into exceptions. A read looks at the
 * code byte without consuming it, picks the form by it, then moves the shared position past header
 * and payload. The inline attempts work on a copied pointer, so a fallback here starts again at
 * the same code byte. Strings and byte strings come back as views into the input, so the input
 * must outlive them.
 */
#include "protocol/msgpack/message_pack_reader.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "protocol/msgpack/message_pack_serialization_exception.h"

namespace MessagePack {

namespace {

// One tick is 100 nanoseconds.
constexpr std::int64_t TicksPerSecond = 10'000'000;
// Seconds whose ticks still fit a signed 64-bit count, with room for the fraction.
constexpr std::int64_t MaxTimestampSeconds =
    std::numeric_limits<std::int64_t>::max() / TicksPerSecond - 1;

}  // namespace

void MessagePackReader::ThrowNotEnoughBytes() {
    throw MessagePackSerializationException("Not enough bytes left to read a MessagePack value.");
}

// The buffer is fixed and snprintf cuts what does not fit, so a long expected text shortens the
// message instead of overrunning it.
void MessagePackReader::ThrowInvalidCode(std::uint8_t code, const char* expected) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "Unexpected MessagePack code 0x%02X (%s) where %s is expected.", code,
                  NameOfCode(code), expected);
    throw MessagePackSerializationException(text);
}

// Throws a standard exception type rather than the serialization exception of the other two
// refusals, so callers have to expect both. ReadDateTime raises it too, for seconds out of range.
void MessagePackReader::ThrowOverflow() {
    throw std::overflow_error("The MessagePack integer does not fit the target type.");
}

// Handles the short form again because TakeArrayHeader also declines a fixarray whose count
// exceeds the bytes after it. With 0x93 and two bytes left, the count of 3 is refused below.
std::uint32_t MessagePackReader::ReadLongArrayHeader() {
    const std::uint8_t code = NextCode();
    std::uint32_t count = 0;
    if (code >= MessagePackCode::MinFixArray && code <= MessagePackCode::MaxFixArray) {
        // Only the short form steps here; Load16 and Load32 consume the code byte together with
        // the count.
        ++position_;
        count = code & 0x0fu;
    } else if (code == MessagePackCode::Array16) {
        count = Load16();
    } else if (code == MessagePackCode::Array32) {
        count = Load32();
    } else {
        ThrowInvalidCode(code, "an array");
    }
    if (count > Remaining()) {
        ThrowNotEnoughBytes();
    }
    return count;
}

std::uint32_t MessagePackReader::ReadMapHeader() {
    const std::uint8_t code = NextCode();
    std::uint32_t count = 0;
    if (code >= MessagePackCode::MinFixMap && code <= MessagePackCode::MaxFixMap) {
        ++position_;
        count = code & 0x0fu;
    } else if (code == MessagePackCode::Map16) {
        count = Load16();
    } else if (code == MessagePackCode::Map32) {
        count = Load32();
    } else {
        ThrowInvalidCode(code, "a map");
    }
    // A pair takes at least two bytes. The count is widened before doubling, since 0x80000000 * 2
    // would wrap to 0 in 32 bits and pass the check.
    if (static_cast<std::uint64_t>(count) * 2 > Remaining()) {
        ThrowNotEnoughBytes();
    }
    return count;
}

// A float 32 gets here when fewer than five bytes are left, and Load32 then throws.
float MessagePackReader::ReadOtherSingle() {
    const std::uint8_t code = NextCode();
    if (code == MessagePackCode::Float32) {
        return std::bit_cast<float>(Load32());
    }
    if (code == MessagePackCode::Float64) {
        const double value = std::bit_cast<double>(Load64());
        // Narrowing a double beyond the float range is undefined; IEEE gives infinity.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return value > 0 ? std::numeric_limits<float>::infinity()
                             : -std::numeric_limits<float>::infinity();
        }
        // NaN and the infinities skip the range test above and keep their kind in this cast.
        return static_cast<float>(value);
    }
    if (TypeOfCode(code) == MessagePackType::Integer) {
        // Values above the signed 64-bit maximum would overflow in the signed read, so this form
        // is read unsigned; the other integer forms fit the signed one.
        if (code == MessagePackCode::UInt64) {
            return static_cast<float>(ReadInteger<std::uint64_t>());
        }
        return static_cast<float>(ReadInteger<std::int64_t>());
    }
    ThrowInvalidCode(code, "a float");
}

// A float 32 widens exactly, while integers beyond 2^53 may be rounded to the nearest double.
double MessagePackReader::ReadDouble() {
    const std::uint8_t code = NextCode();
    if (code == MessagePackCode::Float32) {
        return std::bit_cast<float>(Load32());
    }
    if (code == MessagePackCode::Float64) {
        return std::bit_cast<double>(Load64());
    }
    if (TypeOfCode(code) == MessagePackType::Integer) {
        if (code == MessagePackCode::UInt64) {
            return static_cast<double>(ReadInteger<std::uint64_t>());
        }
        return static_cast<double>(ReadInteger<std::int64_t>());
    }
    ThrowInvalidCode(code, "a float");
}

// Takes the width of the length field, not the length itself. The position must still be on the
// code byte, as the loaders skip it along with the field.
std::uint32_t MessagePackReader::ReadLengthAfterCode(std::size_t lengthBytes) {
    switch (lengthBytes) {
        case 1:
            return Load8();
        case 2:
            return Load16();
        default:
            return Load32();
    }
}

std::optional<std::string_view> MessagePackReader::ReadStringView() {
    const std::uint8_t code = NextCode();
    std::uint32_t length = 0;
    if (code >= MessagePackCode::MinFixStr && code <= MessagePackCode::MaxFixStr) {
        ++position_;
        length = code & 0x1fu;
    } else if (code == MessagePackCode::Str8) {
        length = ReadLengthAfterCode(1);
    } else if (code == MessagePackCode::Str16) {
        length = ReadLengthAfterCode(2);
    } else if (code == MessagePackCode::Str32) {
        length = ReadLengthAfterCode(4);
    } else if (code == MessagePackCode::Nil) {
        ++position_;
        // Nil gives no value, which keeps it distinct from an empty string, whose view has length
        // 0.
        return std::nullopt;
    } else {
        ThrowInvalidCode(code, "a string");
    }
    const auto bytes = ReadRaw(length);
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::span<const std::uint8_t>> MessagePackReader::ReadBytes() {
    const std::uint8_t code = NextCode();
    std::uint32_t length = 0;
    switch (code) {
        case MessagePackCode::Bin8:
            length = ReadLengthAfterCode(1);
            break;
        case MessagePackCode::Bin16:
            length = ReadLengthAfterCode(2);
            break;
        case MessagePackCode::Bin32:
            length = ReadLengthAfterCode(4);
            break;
        case MessagePackCode::Nil:
            ++position_;
            return std::nullopt;
        default:
            ThrowInvalidCode(code, "a byte string");
    }
    return ReadRaw(length);
}

// Leaves the position on the first payload byte; the caller consumes Length bytes from there. The
// fixed forms imply their length, so just the code is stepped over before the type byte.
ExtensionHeader MessagePackReader::ReadExtensionFormatHeader() {
    const std::uint8_t code = NextCode();
    std::uint32_t length = 0;
    switch (code) {
        case MessagePackCode::FixExt1:
            length = 1;
            ++position_;
            break;
        case MessagePackCode::FixExt2:
            length = 2;
            ++position_;
            break;
        case MessagePackCode::FixExt4:
            length = 4;
            ++position_;
            break;
        case MessagePackCode::FixExt8:
            length = 8;
            ++position_;
            break;
        case MessagePackCode::FixExt16:
            length = 16;
            ++position_;
            break;
        case MessagePackCode::Ext8:
            length = ReadLengthAfterCode(1);
            break;
        case MessagePackCode::Ext16:
            length = ReadLengthAfterCode(2);
            break;
        case MessagePackCode::Ext32:
            length = ReadLengthAfterCode(4);
            break;
        default:
            ThrowInvalidCode(code, "an extension");
    }
    // Type codes are signed: a byte of 0xFF is type -1.
    const auto type = static_cast<std::int8_t>(ReadRaw(1)[0]);
    if (length > Remaining()) {
        ThrowNotEnoughBytes();
    }
    return {type, length};
}

ZOR::Mobile::GameModels::DateTime MessagePackReader::ReadDateTime() {
    // Kept for the error messages, because reading the header moves past it.
    const std::uint8_t code = NextCode();
    const ExtensionHeader header = ReadExtensionFormatHeader();
    if (header.TypeCode != MessagePackCode::TimestampExtType) {
        ThrowInvalidCode(code, "a timestamp");
    }
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    const auto payload = ReadRaw(header.Length);
    const std::uint8_t* p = payload.data();
    switch (header.Length) {
        // Whole unsigned seconds; the fraction stays zero.
        case 4:
            seconds = Big32(p);
            break;
        // The upper 30 bits hold nanoseconds and the lower 34 seconds: (500 << 34) | 1 is 1 second
        // and 500 nanoseconds.
        case 8: {
            const std::uint64_t packed =
                (static_cast<std::uint64_t>(Big32(p)) << 32) | Big32(p + 4);
            nanoseconds = static_cast<std::uint32_t>(packed >> 34);
            seconds = static_cast<std::int64_t>(packed & ((std::uint64_t{1} << 34) - 1));
            break;
        }
        // Nanoseconds come first, then signed 64-bit seconds, so this form can hold negative
        // seconds.
        case 12:
            nanoseconds = Big32(p);
            seconds = static_cast<std::int64_t>((static_cast<std::uint64_t>(Big32(p + 4)) << 32) |
                                                Big32(p + 8));
            break;
        default:
            ThrowInvalidCode(code, "a timestamp");
    }
    // Tested before the multiplication below, which would otherwise overflow for large seconds.
    // The limit is 922337203684 either way.
    if (seconds > MaxTimestampSeconds || seconds < -MaxTimestampSeconds) {
        ThrowOverflow();
    }
    // The division drops what is below a tick: 1 second and 1250 nanoseconds give 10000012. The
    // fraction is added for negative seconds too, so -1 second and 900000000 nanoseconds give
    // -1000000.
    const std::int64_t ticks =
        seconds * TicksPerSecond + static_cast<std::int64_t>(nanoseconds / 100);
    return ZOR::Mobile::GameModels::DateTime(ZOR::Mobile::GameModels::DateTimeTicks(ticks));
}

void MessagePackReader::Skip() {
    // Iterative, so hostile nesting cannot exhaust the stack.
    std::uint64_t pending = 1;
    // Counts the values still to pass over; a container is replaced by its children. For 0x92 0x01
    // 0xC0 it goes 1, 0, 2, 1, 0.
    while (pending > 0) {
        --pending;
        const std::uint8_t code = NextCode();
        switch (TypeOfCode(code)) {
            case MessagePackType::Integer:
                // Fixints are a single byte. For the rest the low two bits of the code give the
                // width: 0xCD has 1 there, so 1 + (1 << 1) = 3 bytes go.
                if (code <= MessagePackCode::MaxFixInt ||
                    code >= MessagePackCode::MinNegativeFixInt) {
                    ++position_;
                } else {
                    // 0xCC..0xCF and 0xD0..0xD3 carry 1, 2, 4 or 8 bytes.
                    (void)ReadRaw(1 + (std::size_t{1} << (code & 0x03u)));
                }
                break;
            case MessagePackType::Nil:
            case MessagePackType::Boolean:
                ++position_;
                break;
            // The code byte plus four or eight bytes of value.
            case MessagePackType::Float:
                (void)ReadRaw(code == MessagePackCode::Float32 ? 5 : 9);
                break;
            case MessagePackType::String:
                (void)ReadStringView();
                break;
            case MessagePackType::Binary:
                (void)ReadBytes();
                break;
            case MessagePackType::Extension: {
                const ExtensionHeader header = ReadExtensionFormatHeader();
                (void)ReadRaw(header.Length);
                break;
            }
            case MessagePackType::Array:
                // An empty array adds nothing, and a count above the bytes left has already
                // thrown.
                pending += ReadArrayHeader();
                break;
            case MessagePackType::Map:
                pending += std::uint64_t{ReadMapHeader()} * 2;
                break;
            // Without a known form there is no length to step over, so skipping cannot go on.
            case MessagePackType::Unknown:
                ThrowInvalidCode(code, "a value");
        }
    }
}

}  // namespace MessagePack
