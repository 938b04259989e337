#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "message_test_support.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace {

using namespace MessageTests;
namespace Requests = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
namespace Statuses = ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::ItemSlotTypeEnum;
using ZOR::Mobile::Server::Shared::Enums::ChatType;

// What the bytes are: the message's body, its whole union, or the frame on the connection.
enum class Form { Body, Union, Frame };

struct ByteExample {
    const char* name;
    std::function<std::unique_ptr<IMessageData>()> make;
    Form form;
    const char* hex;

    friend void PrintTo(const ByteExample& example, std::ostream* os) { *os << example.name; }
};

template <typename T>
std::function<std::unique_ptr<IMessageData>()> Make(std::function<void(T&)> set = nullptr) {
    return [set] {
        auto message = std::make_unique<T>();
        if (set) {
            set(*message);
        }
        return std::unique_ptr<IMessageData>(std::move(message));
    };
}

Bytes Encoded(const IMessageData& message, Form form) {
    switch (form) {
        case Form::Body:
            return EncodeBody(message);
        case Form::Union:
            return EncodeUnion(&message);
        case Form::Frame:
            // Through the top-level encode with compression on: these stay below its threshold.
            return Frame(MessagePack::MessagePackSerializer::Serialize<IMessageData>(
                &message, &CompressedOptions()));
    }
    return {};
}

std::unique_ptr<IMessageData> Decoded(const IMessageData& original, const Bytes& bytes, Form form) {
    switch (form) {
        case Form::Body:
            return DecodeBody(static_cast<std::int32_t>(original.Type()), bytes);
        case Form::Union:
            return DecodeUnion(bytes);
        case Form::Frame:
            return MessagePack::MessagePackSerializer::Deserialize<IMessageData>(
                std::span(bytes).subspan(2), &CompressedOptions());
    }
    return nullptr;
}

class MessageByteExamples : public testing::TestWithParam<ByteExample> {};

TEST_P(MessageByteExamples, EncodeExactlyAndDecodeBack) {
    const auto& example = GetParam();
    const auto message = example.make();
    const Bytes expected = Hex(example.hex);
    EXPECT_EQ(ToHex(Encoded(*message, example.form)), ToHex(expected));

    const auto decoded = Decoded(*message, expected, example.form);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Type(), message->Type());
    EXPECT_EQ(ToHex(Encoded(*decoded, example.form)), ToHex(expected));
}

const ByteExample kExamples[] = {
    {"TradeRequestUnion", Make<Requests::PlayerTradeRequest>([](auto& m) { m.TargetId = 5; }),
     Form::Union, "92 D2 00 00 00 47 92 05 47"},
    {"TradeRequestFrame", Make<Requests::PlayerTradeRequest>([](auto& m) { m.TargetId = 5; }),
     Form::Frame, "09 00 92 D2 00 00 00 47 92 05 47"},
    {"TradeRequestBody", Make<Requests::PlayerTradeRequest>([](auto& m) { m.TargetId = 5; }),
     Form::Body, "92 05 47"},
    {"DisconnectRequestUnion", Make<Requests::DisconnectRequest>(), Form::Union,
     "92 D2 00 00 00 02 91 02"},
    {"DisconnectRequestFrame", Make<Requests::DisconnectRequest>(), Form::Frame,
     "08 00 92 D2 00 00 00 02 91 02"},
    {"DisconnectRequestBody", Make<Requests::DisconnectRequest>(), Form::Body, "91 02"},
    {"SpawnPlayerRequest", Make<Requests::SpawnPlayerRequest>(), Form::Body, "91 05"},
    {"RequiredReadyRequest", Make<Requests::RequiredReadyRequest>(), Form::Body, "91 38"},
    {"AttackCancelRequest", Make<Requests::PlayerAttackCancelRequest>(), Form::Body, "91 21"},
    {"SkillCancelRequest", Make<Requests::PlayerSkillCancelRequest>(), Form::Body, "91 2C"},
    {"RebirthRequest", Make<Requests::RebirthRequest>(), Form::Body, "91 1E"},
    {"KickAllNilFirst", Make<Requests::GameMasterRequests::GMKickAllUserRequest>(), Form::Body,
     "92 C0 6D"},
    {"ChatHiOnGeneral", Make<Requests::GeneralChatRequest>([](auto& m) {
         m.Message = "hi";
         m.ChatType = ChatType::General;
         m.IsShout = false;
         m.TargetName = "";
     }),
     Form::Body, "95 A2 68 69 00 C2 A0 0C"},
    {"ActionSkillWithoutTargets", Make<Requests::PlayerActionSkillRequest>([](auto& m) {
         m.TargetNum = 0;
         m.TargetIDS.emplace();
     }),
     Form::Body,
     "96 92 CD FF FF CD FF FF 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 C2 00 90 2B"},
    {"GoToPositionAllBits", Make<Requests::GoToPositionRequest>([](auto& m) { m.ActState = -1; }),
     Form::Body,
     "94 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 FF 93 CA 00 00 00 00 CA 00 00 00 00 CA "
     "00 00 00 00 08"},
    {"AttackCancelBroadcast",
     Make<Responses::PlayerAttackCancelBroadcastResponse>([](auto& m) { m.ClientId = 12; }),
     Form::Body, "92 0C 23"},
    {"AttackDamageBroadcast", Make<Responses::PlayerAttackDamageBroadcastResponse>([](auto& m) {
         m.CrowType = CrowType::CROWMOB;
         m.TargetID = 300;
         m.Damage = 1000;
         m.DamageType = {};
         m.ClientId = 7;
     }),
     Form::Body, "96 02 CD 01 2C CD 03 E8 00 07 27"},
    {"LockerSlotTypeBeforeChannel", Make<Requests::LockerItemSlotUpdateRequest>([](auto& m) {
         m.Index1 = 3;
         m.ItemSlotTypeEnum1 = ItemSlotTypeEnum::Inventory;
         m.Index2 = 7;
         m.ItemSlotTypeEnum2 = ItemSlotTypeEnum::Locker;
         m.Channel = 2;
     }),
     Form::Body, "96 03 00 07 0C 5E 02"},
    {"SlotToFieldTypeBeforeChannel",
     Make<Requests::PlayerRequireItemSlotToFieldRequest>([](auto& m) {
         m.Index = 4;
         m.ItemId = {12, 3};
         m.ItemSlotTypeEnum = ItemSlotTypeEnum::Inventory;
         m.Channel = 0;
     }),
     Form::Body, "95 04 92 0C 03 00 41 00"},
    {"GrindingRemoveNilMiddle",
     Make<Requests::PlayerGrindingRemoveItemRequest>([](auto& m) { m.Index = 2; }), Form::Body,
     "93 02 C0 66"},
    {"TradeAnswerDecline", Make<Requests::PlayerTradeTargetAnswerRequest>([](auto& m) {
         m.MasterId = 9;
         m.AnswerEnum = Statuses::TradeAnswerEnum::EMTRADE_CANCEL;
     }),
     Form::Body, "93 09 01 48"},
    {"StorageSaveMoney", Make<Requests::PlayerRequireStorageSaveMoneyRequest>([](auto& m) {
         m.NpcId = 7;
         m.Money = 1000000;
     }),
     Form::Body, "93 07 CE 00 0F 42 40 62"},
    {"DisconnectResponseFrame",
     Make<Responses::DisconnectResponse>([](auto& m) { m.ClientId = 5; }), Form::Frame,
     "09 00 92 d2 00 00 00 03 92 05 03"},
    {"ValidationResponseFrame", Make<Responses::ValidationResponse>([](auto& m) {
         m.Status = Statuses::ValidationResponseStatus::Success;
         m.ClientId = 12;
         m.MaxClient = 300;
         m.Position = {1.5f, 0.0f, -2.0f};
     }),
     Form::Frame,
     "1d 00 92 d2 00 00 00 04 95 00 0c cd 01 2c 93 ca 3f c0 00 00 ca 00 00 00 00 ca c0 00 00 00 "
     "04"},
    {"MobDamageEveryMemberApart", Make<Responses::MobDamageResponse>([](auto& m) {
         m.TargetId = 1;
         m.Damage = 300;
         m.ClientId = 2;
         m.NewHP = 700;
         m.DamageFlag = static_cast<ZOR::Mobile::Enumerators::DamageTypeEnum>(3);
     }),
     Form::Body, "96 01 CD 01 2C 02 CD 02 BC 03 15"},
    {"SkillHoldCasterBeforeHolder", Make<Responses::PlayerSkillHoldBroadcastResponse>([](auto& m) {
         m.SkillID = {12, 3};
         m.Level = 4;
         m.SelectSlot = 5;
         m.CasterCrow = CrowType::CROWMOB;
         m.CasterId = 6;
         m.ClientId = 7;
         m.CrowType = CrowType::CROWPC;
     }),
     Form::Body, "98 92 0C 03 04 05 02 06 07 00 32"},
    {"ActionSkillBroadcastTargetsAfterCaster",
     Make<Responses::PlayerActionSkillBroadcastResponse>([](auto& m) {
         m.SkillID = {1, 2};
         m.TargetNum = 1;
         m.CrowType = CrowType::CROWPC;
         m.ClientId = 9;
         m.TargetIDS.emplace(1);
         m.TargetIDS->at(0).Crow = CrowType::CROWMOB;
         m.TargetIDS->at(0).Id = 5;
         m.Level = 3;
     }),
     Form::Body,
     "98 92 01 02 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 01 00 09 91 95 02 "
     "05 CA 00 00 00 00 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 93 CA 00 00 "
     "00 00 CA 00 00 00 00 CA 00 00 00 00 03 2E"},
    {"GoToPositionResponseTargetFirst", Make<Responses::GoToPositionResponse>([](auto& m) {
         m.ClientId = 3;
         m.TargetPosition = {1.0f, 0.0f, 0.0f};
         m.ActState = 1;
     }),
     Form::Body,
     "95 03 93 CA 3F 80 00 00 CA 00 00 00 00 CA 00 00 00 00 93 CA 00 00 00 00 CA 00 "
     "00 00 00 CA 00 00 00 00 01 09"},
    {"MobGoToPositionTargetFirst", Make<Responses::MobGoToPositionResponse>([](auto& m) {
         m.TargetPosition = {1.0f, 0.0f, 0.0f};
         m.ClientId = 5;
         m.ActState = 1;
         m.Trace = true;
     }),
     Form::Body,
     "96 93 CA 3F 80 00 00 CA 00 00 00 00 CA 00 00 00 00 93 CA 00 00 00 00 CA 00 00 "
     "00 00 CA 00 00 00 00 05 01 C3 11"},
    {"StateBlowBroadcastVarsInOrder",
     Make<Responses::PlayerStateBlowBroadcastResponse>([](auto& m) {
         m.BlowEnum = static_cast<ZOR::Mobile::Enumerators::StateBlowEnum>(2);
         m.Age = 1.0f;
         m.StateVar1 = 2.0f;
         m.StateVar2 = 0.5f;
         m.ClientId = 4;
         m.CrowType = CrowType::CROWMOB;
     }),
     Form::Body, "97 02 CA 3F 80 00 00 CA 40 00 00 00 CA 3F 00 00 00 04 02 33"},
    {"LevelUpWidths", Make<Responses::PlayerRequireLevelUpResponse>([](auto& m) {
         m.Level = 10;
         m.StatsPoint = 300;
         m.SkillPoint = 70000;
         m.IsInitNowLevel = true;
         m.MapId = {1, 2};
     }),
     Form::Body, "96 0A CD 01 2C CE 00 01 11 70 C3 92 01 02 35"},
    {"PickupMoneyBothSixtyFourBit", Make<Responses::PlayerPickupMoneyResponse>([](auto& m) {
         m.Money = 5000000000;
         m.PickUpAmount = 7;
     }),
     Form::Body, "93 CF 00 00 00 01 2A 05 F2 00 07 3D"},
    {"RebirthGaugesAfterPosition", Make<Responses::RebirthResponse>([](auto& m) {
         m.MapID = {2, 0};
         m.HP = 1;
         m.MP = 2;
         m.SP = 3;
         m.EntryFailed = true;
     }),
     Form::Body, "97 92 02 00 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 01 02 03 C3 1F"},
};

INSTANTIATE_TEST_SUITE_P(Worked, MessageByteExamples, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageByteExample, NoMessageIsNilAndItsFrameIsOneByte) {
    EXPECT_EQ(ToHex(EncodeUnion(nullptr)), "C0");
    const auto payload =
        MessagePack::MessagePackSerializer::Serialize<IMessageData>(nullptr, &CompressedOptions());
    EXPECT_EQ(ToHex(Frame(payload)), "01 00 C0");
}

}  // namespace
