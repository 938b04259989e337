#include <gtest/gtest.h>

#include <typeinfo>

#include "message_test_support.h"
#include "protocol/messages/message_pack_helper.h"
#include "protocol/messages/messages.h"

namespace {

using namespace MessageTests;
using ZOR::Mobile::Server::Shared::MessagePackHelper;
namespace Requests = ZOR::Mobile::Server::Shared::Models::Requests;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
namespace Enums = ZOR::Mobile::Server::Shared::Enums;
using Enums::EventTypesEnum;

class MessageTypeMaps : public testing::Test {
protected:
    // The maps work with the default options.
    static void SetUpTestSuite() {
        MessagePack::MessagePackSerializer::SetDefaultOptions(CompressedOptions());
    }
};

TEST_F(MessageTypeMaps, RequestEntriesGiveTheBareRecord) {
    const auto& map = MessagePackHelper::RequestSerializerMap();
    Requests::DisconnectRequest disconnect;
    EXPECT_EQ(ToHex(map.at(EventTypesEnum::DisconnectRequest)(&disconnect)), "91 02");
    Requests::PlayerTradeRequest trade;
    trade.TargetId = 5;
    EXPECT_EQ(ToHex(map.at(EventTypesEnum::PlayerTradeRequest)(&trade)), "92 05 47");
    EXPECT_EQ(ToHex(map.at(EventTypesEnum::PlayerTradeRequest)(nullptr)), "C0");
    EXPECT_THROW(map.at(EventTypesEnum::PlayerTradeRequest)(&disconnect), std::bad_cast);
}

TEST_F(MessageTypeMaps, ResponseEntryReadsItsRecordPlainOrInTheEnvelope) {
    Responses::DropPlayerDataResponse player;
    Fill(player, 7);
    const Bytes enveloped = MessagePackHelper::SerializeData(player);
    const Bytes plain = EncodeBody(player);
    ASSERT_NE(ToHex(enveloped), ToHex(plain)) << "a record this long travels compressed";

    const auto& entry =
        MessagePackHelper::ResponseDeserializerMap().at(EventTypesEnum::DropPlayerDataResponse);
    EXPECT_EQ(entry(Hex("C0")), nullptr);
    for (const Bytes* bytes : {&enveloped, &plain}) {
        const auto decoded = entry(*bytes);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->Type(), EventTypesEnum::DropPlayerDataResponse);
        EXPECT_EQ(ToHex(EncodeBody(*decoded)), ToHex(plain));
    }
}

TEST_F(MessageTypeMaps, ValidationEntryReadsAWholeUnion) {
    const auto& entry =
        MessagePackHelper::ResponseDeserializerMap().at(EventTypesEnum::ValidationResponse);
    const auto decoded =
        entry(Hex("92 D2 00 00 00 04 95 00 0C CD 01 2C 93 CA 3F C0 00 00 CA 00 00 "
                  "00 00 CA C0 00 00 00 04"));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(dynamic_cast<const Responses::ValidationResponse&>(*decoded).MaxClient, 300);
    EXPECT_THROW(entry(Hex("95 00 0C CD 01 2C 93 CA 3F C0 00 00 CA 00 00 00 00 CA C0 00 00 00 04")),
                 MessagePack::MessagePackSerializationException);
}

TEST_F(MessageTypeMaps, EveryKeyUpTo91IsInTheMapOfItsDirectionAndNoOther) {
    const auto& requests = MessagePackHelper::RequestSerializerMap();
    const auto& responses = MessagePackHelper::ResponseDeserializerMap();
    for (std::int32_t key = 0; key <= 109; ++key) {
        const auto type = static_cast<EventTypesEnum>(key);
        const bool inRequests = requests.contains(type);
        const bool inResponses = responses.contains(type);
        if (key == 0 || key > 91) {
            EXPECT_FALSE(inRequests || inResponses) << key;
            continue;
        }
        const bool isRequest = Enums::EventTypesEnumKind(type) == Enums::MessageKind::Request;
        EXPECT_EQ(inRequests, isRequest) << key;
        EXPECT_EQ(inResponses, !isRequest) << key;
    }
}

}  // namespace
