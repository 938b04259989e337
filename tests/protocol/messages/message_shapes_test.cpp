#include <gtest/gtest.h>

#include "message_test_support.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/message_pack_reader.h"
#include "protocol/msgpack/message_pack_writer.h"

namespace {

using namespace MessageTests;
namespace Requests = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::GameModels::SNativeID;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::GameModels::Item::ItemSlot;

// The elements of a body, each as its own bytes.
std::vector<Bytes> Elements(const Bytes& body) {
    MessagePack::MessagePackReader reader(body);
    const std::uint32_t count = reader.ReadArrayHeader();
    std::vector<Bytes> elements;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t start = reader.Position();
        reader.Skip();
        elements.emplace_back(body.begin() + static_cast<std::ptrdiff_t>(start),
                              body.begin() + static_cast<std::ptrdiff_t>(reader.Position()));
    }
    return elements;
}

Bytes BodyOf(const std::vector<Bytes>& elements) {
    Bytes body;
    MessagePack::MessagePackWriter writer(body);
    writer.WriteArrayHeader(static_cast<std::uint32_t>(elements.size()));
    for (const auto& element : elements) {
        writer.WriteRaw(element);
    }
    writer.Flush();
    return body;
}

template <typename T>
T Read(std::span<const std::uint8_t> body) {
    auto message = DecodeBody(static_cast<std::int32_t>(T::MessageType), body);
    if (message == nullptr) {
        ADD_FAILURE() << "no message";
        return T{};
    }
    return dynamic_cast<const T&>(*message);
}

Responses::DropPlayerDataResponse SomePlayer() {
    Responses::DropPlayerDataResponse player;
    player.ClientId = 4;
    player.Name = "Ayla";
    player.HP.emplace(120, 300);
    player.EquippedItems->at(1)->ItemId = {12, 3};
    player.AnimationSubSelect = 2;
    player.AnimationSubGesture = 9;
    // Its passive sums are no part of these cases.
    player.SumPassive.reset();
    return player;
}

TEST(DropPlayerDataResponseShape, NewRecordHoldsTheBlankEntries) {
    const Responses::DropPlayerDataResponse player;
    ASSERT_TRUE(player.SkillFacts && player.StateBlows && player.EquippedItems);
    EXPECT_EQ(player.SkillFacts->size(), 14u);
    EXPECT_EQ(player.StateBlows->size(), 4u);
    EXPECT_EQ(player.EquippedItems->size(), 7u);
    ASSERT_TRUE(player.HP.has_value());
    EXPECT_EQ(*player.HP, ZOR::Mobile::GameModels::PAData(0, 0));
    EXPECT_TRUE(player.ItemQuestionFact.has_value());
    EXPECT_TRUE(player.SumPassive.has_value());
    EXPECT_FALSE(player.Name.has_value());
}

TEST(DropPlayerDataResponseShape, TypeIsWrittenBeforeTheGesture) {
    const auto elements = Elements(EncodeBody(SomePlayer()));
    ASSERT_EQ(elements.size(), 27u);
    EXPECT_EQ(ToHex(elements[25]), "07");
    EXPECT_EQ(ToHex(elements[26]), "09");
    EXPECT_EQ(ToHex(elements[24]), "C0");
}

TEST(DropPlayerDataResponseShape, ShorterFormsKeepTheBlanks) {
    const auto all = Elements(EncodeBody(SomePlayer()));

    const auto full = Read<Responses::DropPlayerDataResponse>(BodyOf(all));
    EXPECT_EQ(full.AnimationSubGesture, 9);
    EXPECT_EQ(full.EquippedItems->at(1)->ItemId, SNativeID(12, 3));

    const auto withoutGesture =
        Read<Responses::DropPlayerDataResponse>(BodyOf({all.begin(), all.begin() + 25}));
    EXPECT_EQ(withoutGesture.AnimationSubGesture, 0);
    EXPECT_EQ(withoutGesture.AnimationSubSelect, 2);

    const auto withoutArrays =
        Read<Responses::DropPlayerDataResponse>(BodyOf({all.begin(), all.begin() + 17}));
    ASSERT_TRUE(withoutArrays.SkillFacts && withoutArrays.StateBlows &&
                withoutArrays.EquippedItems);
    EXPECT_EQ(withoutArrays.SkillFacts->size(), 14u);
    EXPECT_EQ(withoutArrays.StateBlows->size(), 4u);
    EXPECT_EQ(withoutArrays.EquippedItems->size(), 7u);
    EXPECT_EQ(withoutArrays.EquippedItems->at(1)->ItemId, SNativeID());
    EXPECT_TRUE(withoutArrays.SumPassive.has_value());
    EXPECT_EQ(withoutArrays.HP, ZOR::Mobile::GameModels::PAData(120, 300));

    auto nilEquipment = all;
    nilEquipment[19] = {0xC0};
    EXPECT_FALSE(Read<Responses::DropPlayerDataResponse>(BodyOf(nilEquipment)).EquippedItems);

    const auto empty = Read<Responses::DropPlayerDataResponse>(Hex("90"));
    EXPECT_EQ(empty.EquippedItems->size(), 7u);
    EXPECT_EQ(empty.HP, ZOR::Mobile::GameModels::PAData(0, 0));
}

ItemSlot SlotWith(std::uint8_t index, std::optional<ItemInfo> item) {
    ItemSlot slot;
    slot.Index = index;
    slot.ItemInfo = std::move(item);
    slot.ReferenceIndex = 255;
    return slot;
}

TEST(ItemSlotUpdateResponseShape, SixElementsMeanChannelZeroAndSevenCarryIt) {
    Responses::ItemSlotUpdateResponse update;
    update.ItemSlot1 = SlotWith(3, ItemInfo(SNativeID(12, 3)));
    update.ItemSlot2 = SlotWith(5, std::nullopt);
    update.ItemSlotTypeEnum1 = ItemSlotTypeEnum::Inventory;
    update.ItemSlotTypeEnum2 = ItemSlotTypeEnum::Locker;
    update.ClientId = 1;
    update.Channel = 2;

    const auto elements = Elements(EncodeBody(update));
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(ToHex(elements[5]), "13");
    EXPECT_EQ(ToHex(elements[6]), "02");
    // A slot without an item: its index, nil, its reference index.
    EXPECT_EQ(ToHex(elements[1]), "93 05 C0 CC FF");

    const auto seven = Read<Responses::ItemSlotUpdateResponse>(BodyOf(elements));
    EXPECT_EQ(seven.Channel, 2);
    ASSERT_TRUE(seven.ItemSlot1 && seven.ItemSlot1->ItemInfo);
    EXPECT_EQ(seven.ItemSlot1->ItemInfo->Id, SNativeID(12, 3));
    ASSERT_TRUE(seven.ItemSlot2.has_value());
    EXPECT_FALSE(seven.ItemSlot2->ItemInfo.has_value());

    const auto six =
        Read<Responses::ItemSlotUpdateResponse>(BodyOf({elements.begin(), elements.begin() + 6}));
    EXPECT_EQ(six.Channel, 0);
    EXPECT_EQ(six.ClientId, 1);
    EXPECT_EQ(six.ItemSlotTypeEnum2, ItemSlotTypeEnum::Locker);

    auto nilSlot = elements;
    nilSlot[0] = {0xC0};
    EXPECT_FALSE(Read<Responses::ItemSlotUpdateResponse>(BodyOf(nilSlot)).ItemSlot1.has_value());
}

TEST(NilOnlyPositions, AreWrittenAsNilAndSkippedWhateverTheyHold) {
    EXPECT_EQ(ToHex(EncodeBody(Requests::GameMasterRequests::GMKickAllUserRequest{})), "92 C0 6D");
    // Whatever stands at a position without a member is passed over whole.
    EXPECT_NE(DecodeBody(109, Hex("92 92 01 A1 61 6D")), nullptr);
    EXPECT_EQ(Read<Requests::PlayerGrindingRemoveItemRequest>(Hex("93 02 81 A1 61 C3 66")).Index,
              2);
}

TEST(ResponseReading, MissingExtraAndMismatchedElements) {
    EXPECT_EQ(Read<Responses::DisconnectResponse>(Hex("90")).ClientId, 0);
    // Extra elements from a newer server are skipped.
    EXPECT_EQ(Read<Requests::PlayerTradeRequest>(Hex("94 05 47 01 92 02 03")).TargetId, 5);
    // A Type element that differs from the key is read and dropped.
    const auto mismatched = Read<Requests::PlayerTradeRequest>(Hex("92 05 48"));
    EXPECT_EQ(mismatched.TargetId, 5);
    EXPECT_EQ(mismatched.Type(),
              ZOR::Mobile::Server::Shared::Enums::EventTypesEnum::PlayerTradeRequest);
    // The release index is 16 bits wide.
    EXPECT_EQ(Read<Responses::PlayerItemSlotReleaseResponse>(Hex("94 CD 01 2C 00 00 42")).Index,
              300);
}

TEST(ResponseReading, NilRecordsAndArraysAreAbsent) {
    const auto fact = Read<Responses::PlayerSkillFactBroadcastResponse>(
        Hex("98 C0 00 D2 FF FF FF 6A 00 00 05 02 28"));
    EXPECT_FALSE(fact.Actor.has_value());
    EXPECT_EQ(fact.VarHP, -150);
    EXPECT_EQ(fact.ClientId, 5);

    auto cast = Responses::PlayerActionSkillBroadcastResponse{};
    cast.TargetNum = 3;
    auto elements = Elements(EncodeBody(cast));
    ASSERT_EQ(elements.size(), 8u);
    EXPECT_EQ(ToHex(elements[5]), "C0");
    const auto read = Read<Responses::PlayerActionSkillBroadcastResponse>(BodyOf(elements));
    EXPECT_FALSE(read.TargetIDS.has_value());
    EXPECT_EQ(read.TargetNum, 3) << "the count is kept as it arrived";
}

TEST(DropOutResponseShape, WritesEveryEntryAndReadsWhatArrives) {
    const Responses::DropOutResponse fresh;
    const auto elements = Elements(EncodeBody(fresh));
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(ToHex(std::span(elements[2]).first(3)), "DC 00 C8");
    EXPECT_EQ(ToHex(elements[3]), "37");

    const auto two = Read<Responses::DropOutResponse>(
        Hex("94 03 00 92 95 02 05 CA 00 00 00 00 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 "
            "93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 "
            "95 00 06 CA 00 00 00 00 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 "
            "93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 37"));
    EXPECT_EQ(two.cNUM, 3);
    ASSERT_TRUE(two.sOUTID.has_value());
    ASSERT_EQ(two.sOUTID->size(), 2u);
    EXPECT_EQ(two.sOUTID->at(1).Id, 6);

    EXPECT_FALSE(Read<Responses::DropOutResponse>(Hex("94 01 00 C0 37")).sOUTID.has_value());
    const auto countsOnly = Read<Responses::DropOutResponse>(Hex("92 01 00"));
    ASSERT_TRUE(countsOnly.sOUTID.has_value());
    EXPECT_EQ(countsOnly.sOUTID->size(), 200u);
}

}  // namespace
