#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_test_support.h"
#include "protocol/msgpack/lz4_envelope.h"

namespace {

using codec_test::Bytes;
using codec_test::FromHex;
using MessagePack::Lz4Envelope;

struct FirstBytesCase {
    const char* name;
    const char* hex;
    // Whether the first bytes leave an envelope possible.
    bool mayBe;
};

class EnvelopeFirstBytes : public testing::TestWithParam<FirstBytesCase> {};

// The quick test must never rule out an envelope the full examination would find.
TEST_P(EnvelopeFirstBytes, RuleOutOnlyWhatCannotBeAnEnvelope) {
    const auto& c = GetParam();
    const Bytes bytes = FromHex(c.hex);
    EXPECT_EQ(Lz4Envelope::MayBeCompressed(bytes), c.mayBe);
    if (!c.mayBe) {
        EXPECT_FALSE(Lz4Envelope::IsCompressed(bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, EnvelopeFirstBytes,
    testing::Values(FirstBytesCase{"Empty", "", false},
                    FirstBytesCase{"Union", "92 D2 00 00 00 47 92 05 47", false},
                    FirstBytesCase{"EmptyArray", "90", false},
                    FirstBytesCase{"FixArrayWithoutElement", "92", false},
                    FirstBytesCase{"Integer", "05", false}, FirstBytesCase{"Nil", "C0", false},
                    FirstBytesCase{"Ext8", "C7 05 63 D2 00 00 00 40", true},
                    FirstBytesCase{"Ext16", "C8 00 01 63 00", true},
                    FirstBytesCase{"Ext32", "C9 00 00 00 01 63 00", true},
                    FirstBytesCase{"FixExt1", "D4 63 00", true},
                    FirstBytesCase{"FixExt16", "D8 63", true},
                    FirstBytesCase{"FixArrayLedByFixExt", "92 D4 62 40 C6", true},
                    FirstBytesCase{"FixArrayLedByExt8", "92 C7 01 62 40", true},
                    FirstBytesCase{"Array16LedByExt", "DC 00 02 D4 62 40", true},
                    FirstBytesCase{"Array32LedByExt", "DD 00 00 00 02 D6 62 00", true},
                    FirstBytesCase{"Array16LedByInteger", "DC 00 02 01 02", false},
                    FirstBytesCase{"Array16Cut", "DC 00 02", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnvelopeFirstBytes, Array16BlockArrayIsStillDecompressed) {
    // The writer only uses a fix array, but a longer header is the same envelope.
    std::vector<std::uint8_t> plain(200, 0x01);
    std::vector<std::uint8_t> written;
    Lz4Envelope::WriteBlockArray(written, plain);
    ASSERT_EQ(written[0], 0x92);
    Bytes longHeader{0xDC, 0x00, 0x02};
    longHeader.insert(longHeader.end(), written.begin() + 1, written.end());
    std::vector<std::uint8_t> output;
    ASSERT_TRUE(Lz4Envelope::TryDecompress(longHeader, output));
    EXPECT_EQ(output, plain);
}

// The LZ4 block of a one-block array as the writer makes it for plain.
Bytes BlockOf(const Bytes& plain) {
    Bytes written;
    Lz4Envelope::WriteBlockArray(written, plain);
    for (std::size_t at = 0; at + 5 <= written.size(); ++at) {
        const std::size_t length = (std::size_t{written[at + 1]} << 24) |
                                   (std::size_t{written[at + 2]} << 16) |
                                   (std::size_t{written[at + 3]} << 8) | written[at + 4];
        if (written[at] == 0xC6 && length == written.size() - at - 5)
            return Bytes(written.begin() + static_cast<std::ptrdiff_t>(at + 5), written.end());
    }
    ADD_FAILURE() << "no block";
    return {};
}

Bytes Bin32(const Bytes& block) {
    const auto n = static_cast<std::uint32_t>(block.size());
    return codec_test::Concat(
        Bytes{0xC6, static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
              static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)},
        block);
}

enum class Outcome { Plain, Corrupted };

struct OneBlockCase {
    const char* name;
    std::size_t plainLength;
    // The array and the lengths' extension, as hex; the block follows.
    const char* header;
    // The block's own header: bin32 unless stated.
    bool bin8 = false;
    // Bytes cut off the end.
    std::size_t cut = 0;
    Outcome outcome = Outcome::Plain;
};

class OneBlockArray : public testing::TestWithParam<OneBlockCase> {};

// Every form of the lengths' extension a one-block array can take decompresses alike, and a
// damaged one fails alike, whether the writer's own form or not; what the output held before
// is gone.
TEST_P(OneBlockArray, DecompressesOrFailsLikeAnyBlockArray) {
    const auto& c = GetParam();
    Bytes plain(c.plainLength);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>("chat line, "[i % 11]);
    const Bytes block = BlockOf(plain);
    Bytes input = FromHex(c.header);
    if (c.bin8) {
        ASSERT_LT(block.size(), 256u);
        input.push_back(0xC4);
        input.push_back(static_cast<std::uint8_t>(block.size()));
        input.insert(input.end(), block.begin(), block.end());
    } else {
        input = codec_test::Concat(input, Bin32(block));
    }
    input.resize(input.size() - c.cut);

    Bytes output(5000, 0xEE);
    if (c.outcome == Outcome::Corrupted) {
        EXPECT_ANY_THROW(Lz4Envelope::TryDecompress(input, output));
        return;
    }
    ASSERT_TRUE(Lz4Envelope::TryDecompress(input, output));
    EXPECT_EQ(output, plain);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, OneBlockArray,
    testing::Values(
        OneBlockCase{"FixIntLength", 100, "92 D4 62 64"},
        OneBlockCase{"UInt8Length", 200, "92 D5 62 CC C8"},
        OneBlockCase{"UInt16Length", 3000, "92 C7 03 62 CD 0B B8"},
        OneBlockCase{"UInt32Length", 3000, "92 C7 05 62 CE 00 00 0B B8"},
        OneBlockCase{"UInt16InAnExt8OfFive", 3000, "92 C7 05 62 CD 0B B8 00 00"},
        OneBlockCase{"BlockAsBin8", 100, "92 D4 62 64", true},
        OneBlockCase{"LengthOneShort", 100, "92 D4 62 63", false, 0, Outcome::Corrupted},
        OneBlockCase{"LengthOneOver", 100, "92 D4 62 65", false, 0, Outcome::Corrupted},
        OneBlockCase{"ZeroLength", 100, "92 D4 62 00", false, 0, Outcome::Corrupted},
        OneBlockCase{"LengthNotAnInteger", 100, "92 D4 62 C0", false, 0, Outcome::Corrupted},
        OneBlockCase{"LengthCutInItsExtension", 200, "92 D4 62 CC", false, 0, Outcome::Corrupted},
        OneBlockCase{"BlockCutShort", 100, "92 D4 62 64", false, 1, Outcome::Corrupted}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
