/*
 * Checks the codec against wire bytes spelled out as hex. Examples() pairs named encoders with
 * their expected text, and one loop runs them and compares through ToHex, so a mismatch names its
 * example. The tests after it pass GameOptions() and look at the compressed envelope: from which
 * length it is used, how its header states the uncompressed length, and how many blocks follow.
 * Several of them also decode the result, one from a block written by hand, so that reading is
 * tested apart from writing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>

#include "codec_test_support.h"

namespace {

using namespace codec_test;
namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;

struct Example {
    std::string name;
    std::function<Bytes()> encode;
    std::string expected;
};

// The count is clamped to the size, so an encoding shorter than n comes back whole and fails the
// comparison instead of being read past its end.
Bytes Prefix(const Bytes& bytes, std::size_t n) {
    return Bytes(bytes.begin(),
                 bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, bytes.size())));
}

Bytes Int32(std::int32_t value) {
    Bytes out;
    MessagePack::MessagePackWriter writer(out);
    writer.Write(value);
    writer.Flush();
    return out;
}

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// Each 'a' is byte 61 and brings its own leading space, so the result joins straight onto a
// header: "BF" + HexOfText(2) would read "BF 61 61".
std::string HexOfText(std::size_t n) {
    std::string hex;
    for (std::size_t i = 0; i < n; ++i) {
        hex += " 61";
    }
    return hex;
}

// The integers in this table take the shortest form that holds the value, not that of their
// declared type: -33 lies just below the one-byte negative range, which ends at -32, and becomes
// D0 DF, while 1000000 goes out in the unsigned CE form although it is signed.
std::vector<Example> Examples() {
    // Captured by copy below, since the encoders run after this function has returned. Its two
    // numbers differ, so swapping them would show in 93 03 C0 07.
    G::Item::ItemSlot emptySlot;
    emptySlot.Index = 3;
    emptySlot.ReferenceIndex = 7;
    return {
        {"SNativeID", [] { return Encode(G::SNativeID(12, 3)); }, "92 0C 03"},
        {"empty SNativeID", [] { return Encode(G::SNativeID()); }, "92 CD FF FF CD FF FF"},
        {"PAData", [] { return Encode(G::PAData(100, 300)); }, "94 C0 C0 64 CD 01 2C"},
        {"zero PAData", [] { return Encode(G::PAData()); }, "94 C0 C0 00 00"},
        {"position", [] { return Encode(engine::Vector3(1.5f, 0, -2)); },
         "93 CA 3F C0 00 00 CA 00 00 00 00 CA C0 00 00 00"},
        {"ItemClient",
         [] {
             return Encode(G::ItemClient{1, 0, G::SNativeID(12, 3)});
         },
         "93 01 00 92 0C 03"},
        {"signed 32-bit -1", [] { return Int32(-1); }, "FF"},
        {"signed 32-bit -129", [] { return Int32(-129); }, "D1 FF 7F"},
        {"signed 32-bit 1000000", [] { return Int32(1000000); }, "CE 00 0F 42 40"},
        {"signed 32-bit -33", [] { return Int32(-33); }, "D0 DF"},
        {"signed 32-bit -40000", [] { return Int32(-40000); }, "D2 FF FF 63 C0"},
        {"CrowType -1", [] { return Encode(static_cast<E::CrowType>(-1)); }, "FF"},
        {"CrowType CROWMOB", [] { return Encode(E::CrowType::CROWMOB); }, "02"},
        {"ArcherMale", [] { return Encode(static_cast<E::CharacterClassEnum>(256)); }, "CD 01 00"},
        {"SwordsmanFemale", [] { return Encode(static_cast<E::CharacterClassEnum>(128)); },
         "CC 80"},
        {"EMSKILL_UNKNOWN", [] { return Encode(static_cast<E::SkillCheckEnum>(999)); }, "CD 03 E7"},
        {"float 0", [] { return Encode(0.0f); }, "CA 00 00 00 00"},
        {"text of 31 bytes", [] { return Encode(Repeat('a', 31)); }, "BF" + HexOfText(31)},
        {"text of 32 bytes", [] { return Encode(Repeat('a', 32)); }, "D9 20" + HexOfText(32)},
        {"date 2020-01-01",
         [] {
             using namespace std::chrono;
             // 5E 0B E1 00 is 1577836800, the seconds from 1970 to this date; without a fraction
             // the four-byte timestamp is enough.
             return Encode(time_point_cast<G::DateTimeTicks>(sys_days{year{2020} / January / 1}));
         },
         "D6 FF 5E 0B E1 00"},
        {"date with 100 ns",
         [] {
             using namespace std::chrono;
             // One tick is 100 ns. The eight-byte timestamp keeps the nanoseconds above 34 bits of
             // seconds, so 100 appears shifted left by two: 400, or 01 90.
             return Encode(G::DateTime(G::DateTimeTicks(1)));
         },
         "D7 FF 00 00 01 90 00 00 00 00"},
        {"zero date", [] { return Encode(G::ZeroDateTime); },
         "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"},
        {"ItemSlot without item", [emptySlot] { return Encode(emptySlot); }, "93 03 C0 07"},
        {"Resistance", [] { return Encode(G::Resistance(2, 3, 1, 4, 5)); }, "95 01 02 03 04 05"},
        {"CharStats", [] { return Encode(G::CharStats(1, 2, 3, 4, 5, 300)); },
         "96 01 02 03 04 05 CD 01 2C"},
        {"TargetInfoID",
         [] {
             // Two fields are set; the rest go out as default zeros, a float and two vectors of
             // three floats.
             G::TargetInfoID id;
             id.Crow = E::CrowType::CROWMOB;
             id.Id = 7;
             return Encode(id);
         },
         "95 02 07 CA 00 00 00 00 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 93 CA 00 00 00 "
         "00 CA 00 00 00 00 CA 00 00 00 00"},
        {"DropStateBlowData",
         [] {
             // Four different values pin the order of the fields on the wire: 2.0, 1.0, 0.5, then
             // 3.
             G::StateBlow blow;
             blow.stateVar2 = 2.0f;
             blow.stateVar1 = 1.0f;
             blow.age = 0.5f;
             blow.blow = static_cast<E::StateBlowEnum>(3);
             return Encode(G::DropStateBlowData(blow));
         },
         "94 CA 40 00 00 00 CA 3F 80 00 00 CA 3F 00 00 00 03"},
        {"DropClientMoney",
         [] {
             G::DropClientMoney money;
             money.id = -1;
             // This is 0x12A05F200, more than 32 bits hold, so it needs the nine-byte CF form.
             money.amount = 5000000000;
             money.MapId = G::SNativeID(1, 2);
             return Encode(money);
         },
         "95 FF CF 00 00 00 01 2A 05 F2 00 92 01 02 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 "
         "00 CA 00 00 00 00"},
        {"SPassiveSkillData header", [] { return Prefix(Encode(G::SPassiveSkillData()), 3); },
         "DC 00 1B"},
        {"ItemInfo header", [] { return Prefix(Encode(G::Item::ItemInfo()), 3); }, "DC 00 15"},
        {"63 bytes go plain", [] { return Prefix(Encode(Repeat('a', 61), GameOptions()), 2); },
         "D9 3D"},
    };
}

TEST(WorkedExamples, BytesMatchTheWireForm) {
    for (const auto& example : Examples()) {
        EXPECT_EQ(ToHex(example.encode()), example.expected) << example.name;
    }
}

// Envelopes of messages of the given uncompressed lengths: a text of length minus its header.
struct EnvelopeExample {
    std::size_t length;
    std::string prefix;  // up to and including the bin 32 code
};

TEST(WorkedExamples, EnvelopesStartWithTheirLengths) {
    // The lengths reach three header forms. 64 and 100 fit in one byte and use fixext 1 (D4). 200
    // is written CC C8, two bytes, in fixext 2 (D5). 300 is CD 01 2C, and as no three-byte fixext
    // exists it takes ext 8 with a count (C7 03).
    const std::vector<EnvelopeExample> examples = {
        {64, "92 D4 62 40 C6"},
        {100, "92 D4 62 64 C6"},
        {200, "92 D5 62 CC C8 C6"},
        {300, "92 C7 03 62 CD 01 2C C6"},
    };
    for (const auto& example : examples) {
        // A text of 32 to 255 bytes has a two-byte header, so 257 is the longest such message;
        // beyond it the header takes three. A length of 300 thus needs 297 characters.
        const std::size_t header = example.length > 257 ? 3 : 2;
        const std::string text = Repeat('z', example.length - header);
        const Bytes plain = Encode(text);
        ASSERT_EQ(plain.size(), example.length);
        const Bytes envelope = Encode(text, GameOptions());
        const Bytes prefix = FromHex(example.prefix);
        // The four extra bytes are the block size read below; the assertion ends the test before
        // an index could run past the end.
        ASSERT_GE(envelope.size(), prefix.size() + 4);
        EXPECT_EQ(ToHex(Bytes(envelope.begin(), envelope.begin() + prefix.size())), example.prefix)
            << example.length;
        // The bin 32 size counts exactly the block that follows.
        const std::size_t at = prefix.size();
        // Big-endian. The first byte is widened before its shift, because 24 places could overflow
        // an int; the other shifts stay within 24 bits.
        const std::size_t blockSize = (std::size_t{envelope[at]} << 24) | (envelope[at + 1] << 16) |
                                      (envelope[at + 2] << 8) | envelope[at + 3];
        EXPECT_EQ(envelope.size(), at + 4 + blockSize) << example.length;
        EXPECT_EQ(Decode<std::string>(envelope, GameOptions()), text) << example.length;
    }
}

// With the two-byte text header, 61 characters make 63 bytes and 62 make 64.
TEST(WorkedExamples, SixtyThreeBytesGoPlainSixtyFourGoInTheEnvelope) {
    const std::string shorter = Repeat('a', 61);
    EXPECT_EQ(Encode(shorter, GameOptions()), Encode(shorter));
    const Bytes longer = Encode(Repeat('a', 62), GameOptions());
    EXPECT_EQ(ToHex(Bytes(longer.begin(), longer.begin() + 4)), "92 D4 62 40");
}

TEST(WorkedExamples, LiteralOnlyBlockDecodes) {
    const Bytes plain = Encode(Repeat('q', 62));
    ASSERT_EQ(plain.size(), 64u);
    // The block size 42 is 66 bytes: token F0, length byte 31 and 64 literals. The token's upper
    // half gives 15 and the length byte adds 49, which makes 64. No match follows, as an LZ4 block
    // may end on literals.
    const Bytes envelope = Concat(FromHex("92 D4 62 40 C6 00 00 00 42 F0 31"), plain);
    EXPECT_EQ(Decode<std::string>(envelope, GameOptions()), Repeat('q', 62));
}

TEST(WorkedExamples, SingleBlockExtensionDecodes) {
    const std::string text = Repeat('r', 120);
    const Bytes plain = Encode(text);
    Bytes written;
    MessagePack::Lz4Envelope::WriteBlock(written, plain);
    // Type 99, then the length in its five-byte form, then the block.
    ASSERT_GE(written.size(), 8u);
    // The type stands at index 2 behind an ext 8 header: marker, one-byte size, type. 120 equal
    // characters compress far below 256 bytes, which keeps the size to one byte.
    EXPECT_EQ(written[2], 0x63);
    // 7A is 122, the 120 characters and their two-byte header.
    EXPECT_EQ(ToHex(Bytes(written.begin() + 3, written.begin() + 8)), "D2 00 00 00 7A");
    EXPECT_EQ(Decode<std::string>(written, GameOptions()), text);
}

TEST(WorkedExamples, EnvelopeIsUsedEvenWhenLarger) {
    // Bytes that do not compress still travel in the envelope from 64 on.
    std::string noise;
    // A fixed start value and unsigned wraparound give the same text on each run.
    std::uint32_t state = 12345;
    for (int i = 0; i < 80; ++i) {
        state = state * 1103515245u + 12345u;
        // The remainder, 0 to 89, added to '!' (33) gives 33 to 122, all printable ASCII.
        noise += static_cast<char>('!' + (state >> 16) % 90);
    }
    const Bytes envelope = Encode(noise, GameOptions());
    EXPECT_GT(envelope.size(), Encode(noise).size());
    EXPECT_EQ(envelope[0], 0x92);
    EXPECT_EQ(Decode<std::string>(envelope, GameOptions()), noise);
}

TEST(WorkedExamples, LongPayloadsAreCutIntoBlocks) {
    const std::string text = Repeat('m', 70000);
    const Bytes envelope = Encode(text, GameOptions());
    // 94 is an array of four: the element with the lengths, then the blocks. The five-byte text
    // header makes the payload 70005 bytes.
    EXPECT_EQ(envelope[0], 0x94);  // three blocks
    EXPECT_EQ(Decode<std::string>(envelope, GameOptions()), text);
}

}  // namespace
