#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "codec_test_support.h"
#include "protocol/msgpack/message_pack_reader.h"

namespace {

using codec_test::Bytes;
using codec_test::FromHex;
using MessagePack::MessagePackReader;

// The short forms are read inline and the rest out of line; both must agree at the edges.
struct ShortFormCase {
    const char* name;
    const char* hex;
    std::function<double(MessagePackReader&)> read;
    // NaN: the read fails.
    double expected;
    std::size_t consumed;
};

constexpr double kFails = std::numeric_limits<double>::quiet_NaN();

class ReaderShortForms : public testing::TestWithParam<ShortFormCase> {};

TEST_P(ReaderShortForms, GiveTheSameAnswerAsTheLongForms) {
    const auto& c = GetParam();
    const Bytes bytes = FromHex(c.hex);
    MessagePackReader reader(bytes);
    if (std::isnan(c.expected)) {
        EXPECT_ANY_THROW(c.read(reader));
        return;
    }
    EXPECT_EQ(c.read(reader), c.expected);
    EXPECT_EQ(reader.Position(), c.consumed);
}

template <typename T>
double Integer(MessagePackReader& reader) {
    return static_cast<double>(reader.ReadInteger<T>());
}
double Single(MessagePackReader& reader) {
    return reader.ReadSingle();
}
double ArrayHeader(MessagePackReader& reader) {
    return reader.ReadArrayHeader();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ReaderShortForms,
    testing::Values(
        ShortFormCase{"FixIntAlone", "05", Integer<std::uint16_t>, 5, 1},
        ShortFormCase{"FixIntMaxIntoInt8", "7F 00 00", Integer<std::int8_t>, 127, 1},
        ShortFormCase{"UInt16", "CD 12 34", Integer<std::uint16_t>, 0x1234, 3},
        ShortFormCase{"UInt16IntoInt32", "CD FF FF", Integer<std::int32_t>, 0xFFFF, 3},
        ShortFormCase{"UInt16IntoInt16", "CD 7F FF", Integer<std::int16_t>, 0x7FFF, 3},
        ShortFormCase{"UInt16BeyondInt16", "CD 80 00", Integer<std::int16_t>, kFails, 0},
        ShortFormCase{"UInt16BeyondUInt8", "CD 01 00", Integer<std::uint8_t>, kFails, 0},
        ShortFormCase{"UInt16Cut", "CD 12", Integer<std::uint16_t>, kFails, 0},
        ShortFormCase{"UInt8", "CC FF 00", Integer<std::uint8_t>, 255, 2},
        ShortFormCase{"NegativeFixInt", "FF 00 00", Integer<std::int16_t>, -1, 1},
        ShortFormCase{"NegativeIntoUnsigned", "FF 00 00", Integer<std::uint16_t>, kFails, 0},
        ShortFormCase{"Float32", "CA 3F 80 00 00", Single, 1.0, 5},
        ShortFormCase{"Float32Cut", "CA 3F 80 00", Single, kFails, 0},
        ShortFormCase{"Float64Narrowed", "CB 3F F0 00 00 00 00 00 00", Single, 1.0, 9},
        ShortFormCase{"IntegerAsFloat", "05", Single, 5.0, 1},
        ShortFormCase{"FixArray", "92 01 02", ArrayHeader, 2, 1},
        ShortFormCase{"FixArrayLongerThanTheBytes", "93 01 02", ArrayHeader, kFails, 0},
        ShortFormCase{"EmptyFixArrayAtTheEnd", "90", ArrayHeader, 0, 1},
        ShortFormCase{"Array16", "DC 00 01 05", ArrayHeader, 1, 3},
        ShortFormCase{"NoArray", "05", ArrayHeader, kFails, 0},
        ShortFormCase{"NothingLeft", "", ArrayHeader, kFails, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
