#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "codec_test_support.h"
#include "protocol/formatters/shared_records_wire.h"
#include "protocol/messages/responses/world_responses.h"
#include "protocol/records/drop_mob_data.h"
#include "protocol/records/drop_skill_fact_data.h"

// Records are read in place for the forms the writer produces and through the checked reader at
// the same place for every other form; both must give the same record and stop at the same byte.
namespace {

using namespace codec_test;
namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;

struct FactCase {
    const char* name;
    const char* hex;
    // Empty: the read fails.
    std::optional<G::DropSkillFactData> expected;
};

G::DropSkillFactData Fact(std::uint16_t main, std::uint16_t sub, std::uint16_t crow,
                          std::uint32_t caster, std::uint16_t slot, std::uint16_t level,
                          float age) {
    G::DropSkillFactData fact;
    fact.SNativeID = G::SNativeID(main, sub);
    fact.CasterCrow = crow;
    fact.CasterID = caster;
    fact.Slot = slot;
    fact.Level = level;
    fact.Age = age;
    return fact;
}

class SkillFactForms : public testing::TestWithParam<FactCase> {};

// Read alone and as the elements of a list, after a record that takes the in-place forms (the
// failures alone: in the list the bytes after them would be read on).
TEST_P(SkillFactForms, ReadAloneAndInAListAlike) {
    const auto& c = GetParam();
    const Bytes alone = FromHex(c.hex);
    const Bytes list =
        Concat(Concat(FromHex("92 96 92 01 02 03 04 05 06 CA 3F 80 00 00"), alone), FromHex("C0"));
    if (!c.expected) {
        EXPECT_ANY_THROW(Decode<G::DropSkillFactData>(alone));
        return;
    }
    EXPECT_EQ(Decode<G::DropSkillFactData>(alone), *c.expected);
    const auto read = Decode<std::vector<std::optional<G::DropSkillFactData>>>(list);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], Fact(1, 2, 3, 4, 5, 6, 1.0f));
    EXPECT_EQ(read[1], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SkillFactForms,
    testing::Values(
        FactCase{"Written", "96 92 01 02 03 04 05 06 CA 3F 80 00 00", Fact(1, 2, 3, 4, 5, 6, 1.0f)},
        FactCase{"LongIntegerForms",
                 "96 92 D0 01 CE 00 00 00 02 D1 00 03 D2 00 00 00 04 CC 05 CD 00 06 05",
                 Fact(1, 2, 3, 4, 5, 6, 5.0f)},
        FactCase{"WideForms",
                 "96 92 CD FF FF CC FF CD 01 00 CE FF FF FF FF 7F 00 CB 3F F0 00 00 00 00 00 00",
                 Fact(0xFFFF, 0xFF, 0x100, 0xFFFFFFFF, 0x7F, 0, 1.0f)},
        FactCase{"ShortArrays", "93 91 07 00 01", Fact(7, 0, 0, 1, 0, 0, 0.0f)},
        FactCase{"ExtraElements", "97 93 01 02 A1 78 03 04 05 06 CA 3F 80 00 00 92 01 02",
                 Fact(1, 2, 3, 4, 5, 6, 1.0f)},
        FactCase{"NilIdIsANewId", "96 C0 03 04 05 06 CA 3F 80 00 00",
                 [] {
                     auto fact = Fact(0, 0, 3, 4, 5, 6, 1.0f);
                     fact.SNativeID = G::SNativeID();
                     return fact;
                 }()},
        FactCase{"Array16Header", "DC 00 06 92 01 02 03 04 05 06 CA 3F 80 00 00",
                 Fact(1, 2, 3, 4, 5, 6, 1.0f)},
        FactCase{"NegativeIntoUnsigned", "96 92 01 02 FF 04 05 06 CA 3F 80 00 00", std::nullopt},
        FactCase{"BeyondSixteenBits", "96 92 01 02 CE 00 01 00 00 04 05 06 CA 3F 80 00 00",
                 std::nullopt},
        FactCase{"FloatCut", "96 92 01 02 03 04 05 06 CA 3F 80 00", std::nullopt},
        FactCase{"ArrayLongerThanTheBytes", "96 92 01 02 03 04", std::nullopt},
        FactCase{"TextForANumber", "96 92 01 02 A1 33 04 05 06 CA 3F 80 00 00", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Vectors in their written form and in the others: float 64, integers, short and long arrays.
TEST(RecordInPlace, TargetsTakeEveryFloatForm) {
    const auto target = Decode<G::TargetInfo>(
        FromHex("95 01 CD 01 00 93 CA 3F 80 00 00 CA 40 00 00 00 CA 40 40 00 00 "
                "94 CB 3F F0 00 00 00 00 00 00 02 CA 40 40 00 00 C0 CA 3F 00 00 00"));
    EXPECT_EQ(target.CrowType, static_cast<E::CrowType>(1));
    EXPECT_EQ(target.Id, 0x100);
    EXPECT_EQ(target.MyPosition, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(target.Position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(target.Range, 0.5f);
    // A short target keeps the start value's range; a short vector reads 0 for the rest.
    const auto shortTarget = Decode<G::TargetInfo>(FromHex("93 01 02 91 CA 3F 80 00 00"));
    EXPECT_EQ(shortTarget.MyPosition, (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(shortTarget.Range, std::numeric_limits<float>::max());
    EXPECT_ANY_THROW(Decode<G::TargetInfo>(FromHex("93 01 02 C0")));
}

// A record read over one that already holds values (a message's body, a reused list) makes its
// nested records afresh: what did not arrive has the start values, never the old ones.
TEST(RecordInPlace, NestedRecordsReadOverOldValuesStartAfresh) {
    // Id nil, empty vectors, a short target, a short fact then nil, one short blow.
    const Bytes bytes = FromHex(
        "9D 01 C0 90 02 03 00 00 92 01 02 92 93 91 07 00 01 C0 91 91 CA 3F 80 00 00 90 90 90");
    G::DropMobData old;
    old.MobId = G::SNativeID(33, 1);
    old.Position = {1, 2, 3};
    old.TargetID = G::TargetInfo(E::CrowType::CROWPC, 12, {100, 2, -80});
    old.TargetID->MyPosition = {4, 5, 6};
    old.TargetID->Range = 5;
    for (auto& fact : *old.SkillFacts) {
        fact = Fact(9, 9, 9, 9, 9, 9, 9.0f);
    }
    for (auto& blow : *old.StateBlows) {
        blow->StateVar1 = 8;
        blow->Age = 8;
        blow->Blow = static_cast<E::StateBlowEnum>(1);
    }
    MessagePack::MessagePackReader reader(bytes);
    MessagePack::Formatters::RecordFormatter<G::DropMobData>::ReadInto(reader, old, PlainOptions());
    EXPECT_EQ(reader.Position(), bytes.size());

    const auto fresh = Decode<G::DropMobData>(bytes);
    EXPECT_EQ(old.MobId, G::SNativeID());
    ASSERT_TRUE(old.TargetID.has_value());
    EXPECT_EQ(old.TargetID->MyPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(old.TargetID->Range, std::numeric_limits<float>::max());
    ASSERT_EQ(old.SkillFacts->size(), 2u);
    EXPECT_EQ(old.SkillFacts->at(0), Fact(7, 0, 0, 1, 0, 0, 0.0f));
    EXPECT_FALSE(old.SkillFacts->at(1).has_value());
    ASSERT_EQ(old.StateBlows->size(), 1u);
    G::DropStateBlowData blow;
    blow.StateVar2 = 1;
    EXPECT_EQ(old.StateBlows->at(0), blow);
    EXPECT_EQ(Encode(old), Encode(fresh));
}

struct TextCase {
    const char* name;
    // The chat line's text, followed in the record by the sender, 8, 0, false and "Wanderer".
    const char* text;
    // Empty: the read fails.
    std::optional<std::optional<std::string>> expected;
};

class TextForms : public testing::TestWithParam<TextCase> {};

// The short string forms are taken in place, the others through the checked reader; both must
// give the same text and leave the members behind it to be read at the right byte.
TEST_P(TextForms, TheTextAndTheMembersBehindItAreRead) {
    namespace R = ZOR::Mobile::Server::Shared::Models::Responses;
    const auto& c = GetParam();
    const Bytes bytes = Concat(Concat(FromHex("95"), FromHex(c.text)),
                               FromHex("08 00 C2 A8 57 61 6E 64 65 72 65 72"));
    if (!c.expected) {
        EXPECT_ANY_THROW(Decode<R::GeneralChatResponse>(bytes));
        EXPECT_ANY_THROW(Decode<R::GeneralChatResponse>(Concat(FromHex("95"), FromHex(c.text))));
        return;
    }
    const auto read = Decode<R::GeneralChatResponse>(bytes);
    EXPECT_EQ(read.Message, *c.expected);
    EXPECT_EQ(read.ClientId, 8);
    EXPECT_FALSE(read.IsShout);
    EXPECT_EQ(read.SenderName, std::optional<std::string>("Wanderer"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TextForms,
    testing::Values(TextCase{"FixStr", "A2 68 69", std::optional<std::string>("hi")},
                    TextCase{"EmptyFixStr", "A0", std::optional<std::string>("")},
                    TextCase{"Str8", "D9 03 61 62 63", std::optional<std::string>("abc")},
                    TextCase{"EmptyStr8", "D9 00", std::optional<std::string>("")},
                    TextCase{"Str16", "DA 00 02 68 69", std::optional<std::string>("hi")},
                    TextCase{"Str32", "DB 00 00 00 02 68 69", std::optional<std::string>("hi")},
                    TextCase{"Nil", "C0", std::optional<std::string>()},
                    // Shorter than announced: the members behind would be read as text.
                    TextCase{"FixStrCutShort", "AF 68 69", std::nullopt},
                    TextCase{"Str8WithoutLength", "D9", std::nullopt},
                    TextCase{"NotAString", "01", std::nullopt}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The depth limit counts the records read in place as it counts the others.
TEST(RecordInPlace, NestedRecordsCountTowardsTheDepthLimit) {
    G::DropMobData mob;
    mob.TargetID = G::TargetInfo(E::CrowType::CROWPC, 12);
    const Bytes bytes = Encode(mob);
    // The mob, its skill-fact list, a fact and the fact's id: four levels.
    const auto limited = [](std::int32_t depth) {
        return PlainOptions().WithSecurity(
            MessagePack::MessagePackSecurity::TrustedData.WithMaximumObjectGraphDepth(depth));
    };
    EXPECT_ANY_THROW(Decode<G::DropMobData>(bytes, limited(3)));
    const auto read = Decode<G::DropMobData>(bytes, limited(4));
    EXPECT_EQ(Encode(read), bytes);
}

}  // namespace
