/*
 * Feeds unsuitable or damaged bytes to the decoder and checks the texts of the errors that come
 * back. Cases pairs each input with an outer text, naming the requested type, and the innermost
 * cause reached through the nested errors. Reading takes plain hex, while Envelope and
 * LiteralBlock build compressed input around a real LZ4 block. The other tests cover the depth
 * limit, a type without a formatter, and arrays that merely resemble an envelope.
 */
#include <gtest/gtest.h>

#include <lz4.h>

#include <functional>
#include <stdexcept>

#include "codec_test_support.h"

namespace {

using namespace codec_test;
namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;
using MessagePack::InvalidOperationException;
using MessagePack::MessagePackSerializationException;

const std::string NullStruct = "typecode is null, struct not supported";
const std::string Overflow = "The MessagePack integer does not fit the target type.";
const std::string NotEnough = "Not enough bytes left to read a MessagePack value.";
const std::string Corrupted = "LZ4 block is corrupted, or invalid length has been given.";

// An empty outer text means that only the cause is compared.
struct ErrorCase {
    std::string name;
    std::function<void()> decode;
    std::string outer;  // the serializer's own text
    std::string cause;  // the innermost cause
};

// Returns a closure, so nothing is decoded while the table is being built and the error appears
// inside the test's try block. A null options pointer selects GameOptions when the closure runs;
// any other pointer must stay valid until then.
template <typename T>
std::function<void()> Reading(const std::string& hex,
                              const MessagePack::MessagePackSerializerOptions* options = nullptr) {
    return [hex, options] {
        (void)Decode<T>(FromHex(hex), options != nullptr ? *options : GameOptions());
    };
}

// One block behind the lengths extension given in full ("D4 62 40").
Bytes Envelope(const std::string& lengthsHex, const Bytes& block) {
    // 92 opens an array of two: the lengths extension and the block, whose C6 header takes a
    // four-byte size. In "D4 62 40" the last byte declares 64 bytes of decompressed data.
    Bytes bytes = FromHex("92 " + lengthsHex + " C6");
    const auto size = static_cast<std::uint32_t>(block.size());
    // MessagePack sizes are big-endian, so the highest byte goes first: a block of 300 bytes is
    // written as 00 00 01 2C.
    bytes.insert(bytes.end(),
                 {static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
                  static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)});
    return Concat(bytes, block);
}

// Compresses n nil bytes (0xC0) into one LZ4 block. LZ4_compressBound gives the worst-case size,
// so the buffer is large enough for the compressor.
Bytes LiteralBlock(std::size_t n) {
    Bytes plain(n, 0xC0);
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(n))));
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()),
                                          reinterpret_cast<char*>(block.data()),
                                          static_cast<int>(n), static_cast<int>(block.size()));
    // Cuts the buffer to the bytes really written. The unused rest would count as bytes after the
    // block's end, which is an error case of its own below.
    block.resize(static_cast<std::size_t>(size));
    return block;
}

std::function<void()> ReadingBytes(Bytes bytes) {
    return [bytes] { (void)Decode<std::string>(bytes, GameOptions()); };
}

const std::string CharStatsName = "Failed to deserialize ZOR.Mobile.GameModels.CharStats value.";

std::vector<ErrorCase> Cases() {
    // Static because Reading keeps only its address and the closures run after this function has
    // returned. A limit of 1 leaves no level for the record nested in the DropMobData case.
    static const auto shallow = GameOptions().WithSecurity(
        MessagePack::MessagePackSecurity::TrustedData.WithMaximumObjectGraphDepth(1));
    // The envelope cases set the declared length against the real one. For a 64-byte original, 50
    // declares 80 and 20 declares 32. CD 10 00 declares 4096, while eight bytes are too few for
    // LZ4 to shorten and make a block of nine, and 9 times 255 is only 2295. CE 00 20 00 00
    // declares two mebibytes, and FF is read as -1. Among the plain cases, DD 00 01 00 00
    // announces 65536 elements with a single byte behind it.
    return {
        {"nil CharStats", Reading<G::CharStats>("C0"), CharStatsName, NullStruct},
        {"nil Resistance", Reading<G::Resistance>("C0"),
         "Failed to deserialize ZOR.Mobile.GameModels.Resistance value.", NullStruct},
        {"nil TargetInfoID", Reading<G::TargetInfoID>("C0"),
         "Failed to deserialize ZOR.Mobile.GameModels.TargetInfoID value.", NullStruct},
        {"nil position", Reading<engine::Vector3>("C0"),
         "Failed to deserialize engine.Vector3 value.", NullStruct},
        {"nil position in a record", Reading<G::DropClientMoney>("95 01 02 92 00 00 C0 00"),
         "Failed to deserialize ZOR.Mobile.GameModels.DropClientMoney value.", NullStruct},
        {"300 for unsigned 8-bit", Reading<G::Resistance>("95 CD 01 2C 00 00 00 00"),
         "Failed to deserialize ZOR.Mobile.GameModels.Resistance value.", Overflow},
        {"-1 for unsigned 16-bit", Reading<G::CharStats>("91 D0 FF"), CharStatsName, Overflow},
        {"-1 fixint for unsigned", Reading<G::CharStats>("91 FF"), CharStatsName, Overflow},
        {"40000 for signed 16-bit", Reading<E::CrowType>("CD 9C 40"),
         "Failed to deserialize ZOR.Mobile.Enumerators.CrowType value.", Overflow},
        {"huge for signed 64-bit", Reading<std::int64_t>("CF 80 00 00 00 00 00 00 00"), "",
         Overflow},
        {"text for an integer", Reading<G::CharStats>("91 A1 31"), CharStatsName,
         "Unexpected MessagePack code 0xA1 (string) where an integer is expected."},
        {"float for an integer", Reading<G::CharStats>("91 CA 00 00 00 00"), CharStatsName,
         "Unexpected MessagePack code 0xCA (float) where an integer is expected."},
        {"integer for a bool", Reading<G::Item::ItemQuestionFact>("95 00 00 00 00 01"),
         "Failed to deserialize ZOR.Mobile.GameModels.Item.ItemQuestionFact value.",
         "Unexpected MessagePack code 0x01 (integer) where bool is expected."},
        {"map for a record", Reading<G::CharStats>("80"), CharStatsName,
         "Unexpected MessagePack code 0x80 (map) where an array is expected."},
        {"ends inside a value", Reading<G::CharStats>("96 01 02 CD 01"), CharStatsName, NotEnough},
        {"array longer than the bytes", Reading<G::CharStats>("DD 00 01 00 00 01"), CharStatsName,
         NotEnough},
        {"deeper than the guard",
         Reading<G::DropMobData>("98 00 C0 93 00 00 00 00 00 00 00 92 00 00", &shallow),
         "Failed to deserialize ZOR.Mobile.GameModels.DropMobData value.",
         "This msgpack sequence has an object graph that exceeds the maximum depth allowed of 1."},
        {"empty envelope", ReadingBytes(Envelope("D4 62 00", {})), "", "Output is empty."},
        {"empty single block", ReadingBytes(FromHex("C7 02 63 00 00")), "", "Output is empty."},
        {"block shorter than declared", ReadingBytes(Envelope("D4 62 50", LiteralBlock(64))), "",
         Corrupted},
        {"block longer than declared", ReadingBytes(Envelope("D4 62 20", LiteralBlock(64))), "",
         Corrupted},
        {"declared beyond 255 times the block",
         ReadingBytes(Envelope("C7 03 62 CD 10 00", LiteralBlock(8))), "", Corrupted},
        {"declared beyond a mebibyte", ReadingBytes(FromHex("92 C7 05 62 CE 00 20 00 00 C4 00")),
         "", Corrupted},
        {"negative length", ReadingBytes(FromHex("92 D4 62 FF C4 00")), "", Corrupted},
        {"nil block", ReadingBytes(FromHex("92 D4 62 40 C0")), "", Corrupted},
        {"envelope cut short", ReadingBytes(FromHex("92 D4 62 40 C6 00 00 00 42 F0")), "",
         NotEnough},
        {"bytes after the block's end",
         ReadingBytes(Envelope("D4 62 40", Concat(LiteralBlock(64), FromHex("00")))), "",
         Corrupted},
        {"garbage block", ReadingBytes(Envelope("D4 62 40", FromHex("FF FF FF FF"))), "",
         Corrupted},
    };
}

TEST(CodecErrors, EveryFailureCarriesItsText) {
    for (const auto& errorCase : Cases()) {
        try {
            errorCase.decode();
            // Reached only when decode returned normally. The loop goes on after it, so one run
            // shows all the cases that fail.
            ADD_FAILURE() << errorCase.name << ": no error";
        } catch (const MessagePackSerializationException& error) {
            if (!errorCase.outer.empty()) {
                EXPECT_EQ(std::string(error.what()), errorCase.outer) << errorCase.name;
            }
            // The wrapping text names the type alone; the reason for the failure is found at the
            // bottom of the nested errors.
            EXPECT_EQ(InnermostMessage(error), errorCase.cause) << errorCase.name;
        }
    }
}

// Sets the reader's depth by hand instead of building 64 nested arrays. At 63 the array's own
// level is the last one allowed; at 64 it is one too many.
TEST(CodecErrors, DefaultDepthLimitIsSixtyFour) {
    EXPECT_EQ(GameOptions().Security().MaximumObjectGraphDepth, 64);
    // Arrays of arrays of bools nest one level per array formatter.
    const auto& formatter = MessagePack::GetFormatterWithVerify<std::vector<bool>>(
        MessagePack::Resolvers::ApplicationResolver::Instance);
    const Bytes bytes = FromHex("91 C3");
    MessagePack::MessagePackReader deep(bytes);
    deep.Depth = 63;
    EXPECT_EQ(formatter.Deserialize(deep, GameOptions()), std::vector<bool>{true});
    // A fresh reader is needed because the first one has already consumed the bytes.
    deep = MessagePack::MessagePackReader(bytes);
    deep.Depth = 64;
    EXPECT_THROW(formatter.Deserialize(deep, GameOptions()), MessagePackSerializationException);
}

// Has no formatter. Its place in the unnamed namespace shows up in the expected texts below.
struct Unknown {
    int x = 0;
};

TEST(CodecErrors, UnknownTypesFailAtEveryRequest) {
    // Asks twice, so a failed lookup must fail with the same texts when it is repeated, whatever
    // the first attempt left behind.
    for (int i = 0; i < 2; ++i) {
        try {
            (void)Encode(Unknown{}, GameOptions());
            ADD_FAILURE() << "no error";
        } catch (const MessagePackSerializationException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Failed to serialize (anonymous namespace).Unknown value.");
            EXPECT_EQ(InnermostMessage(error),
                      "Formatter for type (anonymous namespace).Unknown not found.");
        }
        // Asked directly, the resolver throws its own exception type; through the serializer the
        // same failure arrives wrapped in a MessagePackSerializationException.
        EXPECT_THROW(MessagePack::Resolvers::ApplicationResolver::Instance.GetFormatter<Unknown>(),
                     InvalidOperationException);
    }
}

TEST(CodecErrors, PlainFormsThatLookLikeEnvelopesAreReadPlain) {
    // An empty array and an array led by another extension are no envelopes.
    EXPECT_EQ(Decode<std::vector<std::int16_t>>(FromHex("90"), GameOptions()),
              std::vector<std::int16_t>{});
    // The extension's type byte decides: 62 at the head of an array marks an envelope and 61 does
    // not. C7 05 63 is the single-block form, which needs no array around it, and an array led by
    // the integer D2 is plain data. The last check shows that the 61 form is then read as an
    // ordinary record, where an extension stands in place of the first number and fails.
    EXPECT_FALSE(MessagePack::Lz4Envelope::IsCompressed(FromHex("92 D4 61 00 00")));
    EXPECT_TRUE(MessagePack::Lz4Envelope::IsCompressed(FromHex("92 D4 62 40 C6")));
    EXPECT_TRUE(MessagePack::Lz4Envelope::IsCompressed(FromHex("C7 05 63 D2 00 00 00 40")));
    EXPECT_FALSE(MessagePack::Lz4Envelope::IsCompressed(FromHex("92 D2 00 00 00 47 92 05 47")));
    EXPECT_THROW((void)Decode<G::SNativeID>(FromHex("92 D4 61 00 00"), GameOptions()),
                 MessagePackSerializationException);
}

}  // namespace
