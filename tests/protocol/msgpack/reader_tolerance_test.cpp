#include <gtest/gtest.h>

#include <limits>

#include "codec_test_support.h"

namespace {

using namespace codec_test;
namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;

TEST(ReaderTolerance, PositionsWithoutMembersAreSkippedWhateverTheyHold) {
    const auto data = Decode<G::PAData>(FromHex("94 01 02 03 04"));
    EXPECT_EQ(data.Min, 3);
    EXPECT_EQ(data.Max, 4);
    const auto nested = Decode<G::PAData>(FromHex("94 92 01 92 02 03 81 A1 6B 90 05 06"));
    EXPECT_EQ(nested.Min, 5);
    EXPECT_EQ(nested.Max, 6);
}

TEST(ReaderTolerance, ResistanceReadsInStorageOrder) {
    const auto resistance = Decode<G::Resistance>(FromHex("95 01 02 03 04 05"));
    EXPECT_EQ(resistance, G::Resistance(2, 3, 1, 4, 5));
    EXPECT_EQ(resistance.Electric, 1);
    EXPECT_EQ(resistance.Wind, 5);
}

TEST(ReaderTolerance, TargetInfoRoundTripsAndTakesWholeValueDefaults) {
    G::TargetInfo target(E::CrowType::CROWNPC, 9);
    target.MyPosition = {1, 2, 3};
    target.Position = {4, 5, 6};
    target.Range = 2.5f;
    const auto back = Decode<G::TargetInfo>(Encode(target));
    EXPECT_EQ(back.MyPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(back.Position, engine::Vector3(4, 5, 6));
    EXPECT_EQ(back.Range, 2.5f);

    const auto shortTarget = Decode<G::TargetInfo>(FromHex("92 01 05"));
    EXPECT_EQ(shortTarget.CrowType, E::CrowType::CROWNPC);
    EXPECT_EQ(shortTarget.Id, 5);
    EXPECT_EQ(shortTarget.Position, engine::Vector3());
    EXPECT_EQ(shortTarget.MyPosition, engine::Vector3());
    EXPECT_EQ(shortTarget.Range, std::numeric_limits<float>::max());
    const auto emptyTarget = Decode<G::TargetInfo>(FromHex("90"));
    EXPECT_EQ(static_cast<int>(emptyTarget.CrowType), 0);
    EXPECT_EQ(emptyTarget.Id, 0);
}

TEST(ReaderTolerance, SNativeIDNilIsEmptyAndMissingHalvesAreZero) {
    EXPECT_EQ(Decode<G::SNativeID>(FromHex("C0")), G::SNativeID::ID_Null);
    EXPECT_EQ(Decode<G::SNativeID>(FromHex("91 05")), G::SNativeID(5, 0));
    EXPECT_EQ(Decode<G::SNativeID>(FromHex("90")), G::SNativeID(0, 0));
}

TEST(ReaderTolerance, FloatsAcceptIntegersAndDoubles) {
    EXPECT_EQ(Decode<float>(FromHex("07")), 7.0f);
    EXPECT_EQ(Decode<float>(FromHex("D0 F9")), -7.0f);
    EXPECT_EQ(Decode<float>(FromHex("CB 3F F8 00 00 00 00 00 00")), 1.5f);
    EXPECT_EQ(Decode<float>(FromHex("CB 7F EF FF FF FF FF FF FF")),
              std::numeric_limits<float>::infinity());
}

TEST(ReaderTolerance, IntegersAcceptEveryFormThatHoldsTheValue) {
    EXPECT_EQ(Decode<std::uint8_t>(FromHex("D3 00 00 00 00 00 00 00 FF")), 255);
    EXPECT_EQ(Decode<std::int16_t>(FromHex("CD 7F FF")), 32767);
    EXPECT_EQ(Decode<std::int64_t>(FromHex("CF 7F FF FF FF FF FF FF FF")),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Decode<std::uint64_t>(FromHex("CF FF FF FF FF FF FF FF FF")),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Decode<E::CrowType>(FromHex("FF")), static_cast<E::CrowType>(-1));
}

TEST(ReaderTolerance, ShortItemInfoKeepsItsDefaults) {
    const auto info =
        Decode<G::Item::ItemInfo>(FromHex("95 92 01 02 C0 D6 FF 00 00 00 00 D6 FF 00 00 00 00 05"));
    EXPECT_EQ(info.Id, G::SNativeID(1, 2));
    EXPECT_EQ(info.DisguiseId, G::SNativeID::ID_Null);
    EXPECT_EQ(info.GeneratedNum, 5);
    EXPECT_EQ(info.TurnNum, 1);
    EXPECT_EQ(info.OptionTypesValues, std::vector<std::int16_t>(4, 0));
}

TEST(ReaderTolerance, ItemInfoRoundTrips) {
    G::Item::ItemInfo info(G::SNativeID(40, 2));
    info.BornDateTime = G::DateTime(G::DateTimeTicks(637134336000000000 - 621355968000000000));
    info.TurnNum = 300;
    info.GenerationType = static_cast<E::ItemGenerateEnums>(-3);
    info.Damage = 200;
    info.OptionTypes3 = static_cast<E::ItemRandomOptionsEnums>(4);
    info.OptionTypesValues = {-1, 200, -300, 32767};
    const auto back = Decode<G::Item::ItemInfo>(Encode(info));
    EXPECT_EQ(back.Id, info.Id);
    EXPECT_EQ(back.BornDateTime, info.BornDateTime);
    EXPECT_EQ(back.DisguiseBornTime, G::ZeroDateTime);
    EXPECT_EQ(back.TurnNum, 300);
    EXPECT_EQ(back.GenerationType, info.GenerationType);
    EXPECT_EQ(back.Damage, 200);
    EXPECT_EQ(back.OptionTypes3, info.OptionTypes3);
    EXPECT_EQ(back.OptionTypesValues, info.OptionTypesValues);
    // A shorter list replaces the four default values.
    info.OptionTypesValues = {5, -6};
    EXPECT_EQ(Decode<G::Item::ItemInfo>(Encode(info)).OptionTypesValues,
              (std::vector<std::int16_t>{5, -6}));
}

TEST(ReaderTolerance, ItemInfoKeepsAnAbsentOptionListApartFromAnEmptyOne) {
    G::Item::ItemInfo info(G::SNativeID(40, 2));
    info.OptionTypesValues.reset();
    const Bytes absent = Encode(info);
    ASSERT_EQ(absent.back(), 0xC0) << "position 20 is the last element";
    EXPECT_FALSE(Decode<G::Item::ItemInfo>(absent).OptionTypesValues.has_value());

    info.OptionTypesValues.emplace();
    const Bytes empty = Encode(info);
    ASSERT_EQ(empty.back(), 0x90);
    const auto back = Decode<G::Item::ItemInfo>(empty);
    ASSERT_TRUE(back.OptionTypesValues.has_value());
    EXPECT_TRUE(back.OptionTypesValues->empty());
    EXPECT_EQ(Bytes(absent.begin(), absent.end() - 1), Bytes(empty.begin(), empty.end() - 1));
}

TEST(ReaderTolerance, NilElementsOfRecordArraysReadBackAsAbsent) {
    G::DropMobData mob;
    mob.SkillFacts->at(1).reset();
    mob.StateBlows->at(3).reset();
    const auto back = Decode<G::DropMobData>(Encode(mob));
    ASSERT_TRUE(back.SkillFacts && back.StateBlows);
    EXPECT_EQ(back.SkillFacts->size(), 14u);
    EXPECT_FALSE(back.SkillFacts->at(1).has_value());
    EXPECT_TRUE(back.SkillFacts->at(0).has_value());
    EXPECT_FALSE(back.StateBlows->at(3).has_value());
    EXPECT_EQ(back.SkillFacts, mob.SkillFacts);
    EXPECT_EQ(back.StateBlows, mob.StateBlows);
    // An element is written as nil, not as a blank record.
    std::vector<std::optional<G::ItemClient>> items(2);
    items[0].emplace();
    const Bytes bytes = Encode(items);
    EXPECT_EQ(bytes.front(), 0x92);
    EXPECT_EQ(bytes.back(), 0xC0);
    EXPECT_EQ(Decode<std::vector<std::optional<G::ItemClient>>>(bytes), items);
}

TEST(ReaderTolerance, LongArraysAreReadUpToTheRecordAndTheRestSkipped) {
    Bytes bytes = FromHex("DC 00 1E 01 02 03 04 05");
    for (int i = 0; i < 25; ++i) {
        bytes = Concat(bytes, FromHex(i % 2 ? "92 A1 78 81 01 C3" : "CB 00 00 00 00 00 00 00 00"));
    }
    bytes.push_back(0x2A);  // after the record
    MessagePack::MessagePackReader reader(bytes);
    const auto& formatter = MessagePack::GetFormatterWithVerify<G::Resistance>(
        MessagePack::Resolvers::ApplicationResolver::Instance);
    EXPECT_EQ(formatter.Deserialize(reader, PlainOptions()), G::Resistance(2, 3, 1, 4, 5));
    EXPECT_EQ(reader.ReadInteger<int>(), 42);
    EXPECT_TRUE(reader.End());
}

TEST(ReaderTolerance, DropMobDataArraysFollowWhatArrived) {
    const G::DropMobData made;
    ASSERT_TRUE(made.SkillFacts && made.StateBlows);
    EXPECT_EQ(made.SkillFacts->size(), 14u);
    EXPECT_EQ(made.StateBlows->size(), 4u);
    const Bytes bytes = Encode(made);
    const auto back = Decode<G::DropMobData>(bytes);
    EXPECT_EQ(back.SkillFacts->size(), 14u);
    EXPECT_EQ(back.StateBlows->size(), 4u);

    G::DropMobData without;
    without.SkillFacts.reset();
    without.StateBlows.reset();
    without.TargetID = G::TargetInfo(E::CrowType::CROWPC, 3);
    const Bytes nils = Encode(without);
    const auto reread = Decode<G::DropMobData>(nils);
    EXPECT_FALSE(reread.SkillFacts);
    EXPECT_FALSE(reread.StateBlows);
    ASSERT_TRUE(reread.TargetID);
    EXPECT_EQ(reread.TargetID->Id, 3);
    // ClientId, MobId, Position, NowHP, NowMP, Action, ActState, TargetID, then C0 C0.
    const Bytes head = FromHex(
        "9D 00 92 CD FF FF CD FF FF 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 "
        "00 00 00 00 00 00 00");
    ASSERT_EQ(Bytes(nils.begin(), nils.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    const std::size_t afterTarget = head.size() + Encode(*without.TargetID).size();
    EXPECT_EQ(nils[afterTarget], 0xC0);
    EXPECT_EQ(nils[afterTarget + 1], 0xC0);

    const auto shortMob = Decode<G::DropMobData>(FromHex("92 07 92 01 02"));
    EXPECT_EQ(shortMob.ClientId, 7);
    EXPECT_EQ(shortMob.MobId, G::SNativeID(1, 2));
    ASSERT_TRUE(shortMob.SkillFacts && shortMob.StateBlows);
    EXPECT_EQ(shortMob.SkillFacts->size(), 14u);
    EXPECT_EQ(shortMob.StateBlows->size(), 4u);
}

TEST(ReaderTolerance, PassiveSumsRoundTrip) {
    G::SPassiveSkillData sums;
    sums.hP = -5;
    sums.damageSpec->magicDamageReflectionRate = 0.75f;
    sums.sumResist.Fire = 9;
    sums.sumSkillApplyRange = 12.5f;
    const Bytes bytes = Encode(sums);
    const auto back = Decode<G::SPassiveSkillData>(bytes);
    EXPECT_EQ(back.hP, -5);
    ASSERT_TRUE(back.damageSpec.has_value());
    EXPECT_EQ(back.damageSpec->magicDamageReflectionRate, 0.75f);
    // Without its damage spec the record says so at position 17.
    G::SPassiveSkillData bare;
    bare.damageSpec.reset();
    EXPECT_FALSE(Decode<G::SPassiveSkillData>(Encode(bare)).damageSpec.has_value());
    EXPECT_EQ(back.sumResist.Fire, 9);
    EXPECT_EQ(back.sumSkillApplyRange, 12.5f);
    // A nil Resistance at position 24 is refused.
    Bytes broken = bytes;
    std::size_t at = broken.size() - 10 - 6;  // two floats, then the 6-byte Resistance
    ASSERT_EQ(broken[at], 0x95);
    broken.erase(broken.begin() + static_cast<std::ptrdiff_t>(at),
                 broken.begin() + static_cast<std::ptrdiff_t>(at + 6));
    broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(at), 0xC0);
    EXPECT_THROW((void)Decode<G::SPassiveSkillData>(broken),
                 MessagePack::MessagePackSerializationException);
}

TEST(ReaderTolerance, EnvelopeAndPlainBytesGiveTheSameRecord) {
    G::DropMobData mob;
    mob.ClientId = 77;
    mob.SkillFacts->at(13)->Level = 9;
    mob.StateBlows->at(2)->Age = 1.25f;
    const Bytes plain = Encode(mob);
    const Bytes envelope = Encode(mob, GameOptions());
    ASSERT_EQ(ToHex(Bytes(envelope.begin(), envelope.begin() + 3)), "92 C7 03");
    for (const Bytes* bytes : {&plain, &envelope}) {
        const auto back = Decode<G::DropMobData>(*bytes, GameOptions());
        EXPECT_EQ(back.ClientId, 77);
        EXPECT_EQ(back.SkillFacts, mob.SkillFacts);
        EXPECT_EQ(back.StateBlows, mob.StateBlows);
    }
    // Bytes after the first value are ignored.
    EXPECT_EQ(Decode<G::DropMobData>(Concat(envelope, FromHex("C3 C3")), GameOptions()).ClientId,
              77);
}

TEST(ReaderTolerance, RecordsRoundTrip) {
    G::DropClientItem item;
    item.id = -5;
    item.itemInfo = G::Item::ItemInfo(G::SNativeID(3, 4));
    item.MapId = G::SNativeID(9, 0);
    item.position = {1, -2, 3.25f};
    item.age = 0.005f;
    const auto back = Decode<G::DropClientItem>(Encode(item));
    EXPECT_EQ(back.id, -5);
    ASSERT_TRUE(back.itemInfo);
    EXPECT_EQ(back.itemInfo->Id, G::SNativeID(3, 4));
    EXPECT_EQ(back.position, item.position);
    EXPECT_EQ(back.age, 0.005f);

    G::Item::ItemQuestionFact fact;
    fact.Type = static_cast<E::ItemQuestionTypeEnum>(2);
    fact.Time = 1.5f;
    fact.Param2 = 999;
    fact.MobGen = true;
    const auto factBack = Decode<G::Item::ItemQuestionFact>(Encode(fact));
    EXPECT_EQ(factBack.Type, fact.Type);
    EXPECT_EQ(factBack.Param2, 999);
    EXPECT_TRUE(factBack.MobGen);

    G::SkillFact skillFact;
    skillFact.CasterCrow = 2;
    skillFact.CasterID = 70000;
    skillFact.Level = 4;
    skillFact.Age = 9.5f;
    const std::vector<std::optional<G::DropSkillFactData>> facts{
        G::DropSkillFactData(skillFact, 3)};
    EXPECT_EQ(facts[0]->SNativeID, G::SNativeID::ID_Null);
    EXPECT_EQ(facts[0]->Slot, 3);
    EXPECT_EQ(Decode<std::vector<std::optional<G::DropSkillFactData>>>(Encode(facts)), facts);
}

}  // namespace
