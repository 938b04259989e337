#include <gtest/gtest.h>

#include "message_test_support.h"
#include "protocol/messages/i_message_data_formatter.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/message_pack_serialization_exception.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace {

using namespace MessageTests;
namespace Requests = ZOR::Mobile::Server::Shared::Models::Requests;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;

struct ReadCase {
    const char* name;
    const char* hex;
    // None: the union gives no message.
    EventTypesEnum type;
    std::size_t consumed;
};

const MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface::IMessageDataFormatter&
SharedUnion() {
    static const MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface::
        IMessageDataFormatter formatter;
    return formatter;
}

class UnionReader : public testing::TestWithParam<ReadCase> {};

TEST_P(UnionReader, ReadsKeyInAnyIntegerFormAndSkipsUnknownBodies) {
    const auto& c = GetParam();
    const Bytes bytes = Hex(c.hex);
    std::size_t consumed = 0;
    const auto message = DecodeUnion(bytes, &consumed);
    EXPECT_EQ(consumed, c.consumed);
    // The shared read of the receive path takes the same bytes to the same answer.
    MessagePack::MessagePackReader reader(bytes);
    const auto shared = SharedUnion().DeserializeShared(reader, PlainOptions());
    EXPECT_EQ(reader.Position(), c.consumed);
    if (c.type == EventTypesEnum::None) {
        EXPECT_EQ(message, nullptr);
        EXPECT_EQ(shared, nullptr);
        return;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Type(), c.type);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Type(), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, UnionReader,
    testing::Values(ReadCase{"Nil", "C0 C0", EventTypesEnum::None, 1},
                    ReadCase{"FiveByteKey", "92 D2 00 00 00 47 92 05 47",
                             EventTypesEnum::PlayerTradeRequest, 9},
                    ReadCase{"OneByteKey", "92 47 92 05 47", EventTypesEnum::PlayerTradeRequest, 5},
                    ReadCase{"TwoByteKey", "92 CC 47 92 05 47", EventTypesEnum::PlayerTradeRequest,
                             6},
                    ReadCase{"UnknownKeySkipsBody", "92 CC C8 91 02", EventTypesEnum::None, 5},
                    ReadCase{"UnknownKeySkipsNestedBody", "92 6E 92 93 01 02 03 81 A1 61 C0",
                             EventTypesEnum::None, 11},
                    ReadCase{"NoneKey", "92 00 C0", EventTypesEnum::None, 3},
                    ReadCase{"NilBody", "92 D2 00 00 00 47 C0", EventTypesEnum::None, 7},
                    ReadCase{"NegativeKey", "92 FF 91 02", EventTypesEnum::None, 4},
                    ReadCase{"LastKey", "92 6D 92 C0 6D", EventTypesEnum::GMKickAllUserRequest, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnionReading, OneByteKeyGivesTheSameMessageAsTheFiveByteForm) {
    const auto shortForm = DecodeUnion(Hex("92 47 92 05 47"));
    const auto longForm = DecodeUnion(Hex("92 D2 00 00 00 47 92 05 47"));
    ASSERT_NE(shortForm, nullptr);
    ASSERT_NE(longForm, nullptr);
    EXPECT_EQ(dynamic_cast<const Requests::PlayerTradeRequest&>(*shortForm).TargetId, 5);
    EXPECT_EQ(ToHex(EncodeUnion(shortForm.get())), ToHex(EncodeUnion(longForm.get())));
}

TEST(UnionReading, ArrayOfAnotherLengthIsRefusedWithTheUnionText) {
    for (const char* hex : {"93 D2 00 00 00 02 91 02 C0", "91 02", "90"}) {
        try {
            DecodeUnion(Hex(hex));
            ADD_FAILURE() << hex << " was accepted";
        } catch (const MessagePack::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(),
                         "Invalid Union data was detected. "
                         "Type:global::ZOR.Mobile.Server.Shared.Interface.IMessageData");
        }
    }
}

TEST(UnionReading, KeyBeyondInt32AndDamagedBodiesFailAsDecodingErrors) {
    const char* cases[] = {
        "92 CE 80 00 00 00 91 02",     // key above the signed 32-bit range
        "92 D2 00 00 00 47 92 A1",     // body ends inside a value
        "92 D2 00 00 00 47 92 C3 47",  // a bool where TargetId is an integer
        "92 D2 00 00 00 47 C3",        // a bool where the body's array is
    };
    for (const char* hex : cases) {
        const Bytes bytes = Hex(hex);
        try {
            MessagePack::MessagePackSerializer::Deserialize<IMessageData>(bytes, &PlainOptions());
            ADD_FAILURE() << hex << " was accepted";
        } catch (const MessagePack::MessagePackSerializationException& error) {
            EXPECT_STREQ(error.what(),
                         "Failed to deserialize ZOR.Mobile.Server.Shared.Interface.IMessageData "
                         "value.");
        }
    }
}

TEST(UnionReading, DepthGuardCountsTheUnion) {
    const auto shallow = PlainOptions().WithSecurity(MessagePack::MessagePackSecurity(1));
    const Bytes bytes = Hex("92 D2 00 00 00 47 92 05 47");
    // The union takes the one level; the body's record would need a second.
    EXPECT_THROW(MessagePack::MessagePackSerializer::Deserialize<IMessageData>(bytes, &shallow),
                 MessagePack::MessagePackSerializationException);
    const auto enough = PlainOptions().WithSecurity(MessagePack::MessagePackSecurity(2));
    EXPECT_NE(MessagePack::MessagePackSerializer::Deserialize<IMessageData>(bytes, &enough),
              nullptr);
}

// A class outside the table has no key: it travels as nil.
struct StrayMessage final : ZOR::Mobile::Server::Shared::Interface::IMessageData {
    EventTypesEnum Type() const override { return EventTypesEnum::PlayerTradeRequest; }
};

TEST(UnionWriter, ClassWithoutKeyIsNil) {
    StrayMessage stray;
    EXPECT_EQ(ToHex(EncodeUnion(&stray)), "C0");
}

}  // namespace
