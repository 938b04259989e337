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

}  // namespace
