#include <gtest/gtest.h>

#include <functional>

#include "message_test_support.h"
#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/i_message_data_formatter.h"
#include "protocol/messages/messages.h"
#include "protocol/msgpack/formatter_lookup.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace {

using namespace MessageTests;
namespace Models = ZOR::Mobile::Server::Shared::Models;
namespace Enums = ZOR::Mobile::Server::Shared::Enums;

struct MessageClass {
    const char* name;
    std::int32_t key;
    // A message of the class with every member set to something other than its default.
    std::function<std::unique_ptr<IMessageData>()> filled;
    std::function<std::unique_ptr<IMessageData>()> blank;
    // Members besides Type.
    bool hasMembers;

    friend void PrintTo(const MessageClass& c, std::ostream* os) { *os << c.name; }
};

template <typename T>
constexpr bool HasDataMembers() {
    return std::apply(
        [](const auto&... key) {
            return (!std::is_member_function_pointer_v<decltype(key.pointer)> || ...);
        },
        MessagePack::DescriptionOf<T>.keys);
}

template <typename T>
MessageClass ClassOf(const char* name) {
    return {name, static_cast<std::int32_t>(T::MessageType),
            [] {
                auto message = std::make_unique<T>();
                Fill(*message, static_cast<int>(T::MessageType));
                return std::unique_ptr<IMessageData>(std::move(message));
            },
            [] { return std::unique_ptr<IMessageData>(std::make_unique<T>()); },
            HasDataMembers<T>()};
}

std::vector<MessageClass> AllClasses() {
    return {
#define ZOR_TEST_CLASS(name, value, ns, kind, map) ClassOf<Models::ns::name>(#name),
        ZOR_MESSAGE_TYPES(ZOR_TEST_CLASS)
#undef ZOR_TEST_CLASS
    };
}

class EveryMessage : public testing::TestWithParam<MessageClass> {};

TEST_P(EveryMessage, RoundTripsThroughTheUnionWithEveryMemberSet) {
    const auto& c = GetParam();
    const auto message = c.filled();
    ASSERT_EQ(static_cast<std::int32_t>(message->Type()), c.key);

    const Bytes bytes = EncodeUnion(message.get());
    const Bytes key = {0x92, 0xD2, 0, 0, 0, static_cast<std::uint8_t>(c.key)};
    ASSERT_GE(bytes.size(), key.size());
    EXPECT_EQ(ToHex(std::span(bytes).first(6)), ToHex(key));
    if (c.hasMembers) {
        EXPECT_NE(ToHex(bytes), ToHex(EncodeUnion(c.blank().get())))
            << "the filled message must differ from a new one";
    }

    std::size_t consumed = 0;
    const auto decoded = DecodeUnion(bytes, &consumed);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(consumed, bytes.size());
    const IMessageData& decodedRef = *decoded;
    const IMessageData& messageRef = *message;
    EXPECT_EQ(typeid(decodedRef), typeid(messageRef));
    EXPECT_EQ(static_cast<std::int32_t>(decoded->Type()), c.key);
    // Any member lost or misread on the way back would show in its bytes.
    EXPECT_EQ(ToHex(EncodeUnion(decoded.get())), ToHex(bytes));
}

TEST_P(EveryMessage, RoundTripsThroughTheCompressedTopLevelEncode) {
    const auto& c = GetParam();
    const auto message = c.filled();
    const Bytes plain = EncodeUnion(message.get());
    const Bytes payload = MessagePack::MessagePackSerializer::Serialize<IMessageData>(
        message.get(), &CompressedOptions());
    if (plain.size() < 64) {
        EXPECT_EQ(ToHex(payload), ToHex(plain));
    } else {
        // The envelope: an array whose first element is an extension of type 98.
        ASSERT_GE(payload.size(), 4u);
        EXPECT_EQ(payload[0], 0x92);
        const bool fixext = payload[1] == 0xD4 || payload[1] == 0xD5;
        EXPECT_TRUE(fixext ? payload[2] == 0x62 : payload[1] == 0xC7 && payload[3] == 0x62)
            << ToHex(payload);
    }
    const auto decoded = MessagePack::MessagePackSerializer::Deserialize<IMessageData>(
        payload, &CompressedOptions());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(ToHex(EncodeUnion(decoded.get())), ToHex(plain));
}

TEST_P(EveryMessage, NewMessageRoundTrips) {
    const auto& c = GetParam();
    const auto message = c.blank();
    const Bytes bytes = EncodeUnion(message.get());
    const auto decoded = DecodeUnion(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(ToHex(EncodeUnion(decoded.get())), ToHex(bytes));
}

TEST_P(EveryMessage, TheSharedReadGivesTheSameMessage) {
    const auto& c = GetParam();
    const auto message = c.filled();
    const Bytes bytes = EncodeUnion(message.get());
    const auto& formatter = dynamic_cast<const MessagePack::Formatters::ZOR::Mobile::Server::
                                             Shared::Interface::IMessageDataFormatter&>(
        MessagePack::GetFormatterWithVerify<IMessageData>(PlainOptions().Resolver()));
    MessagePack::MessagePackReader reader(bytes);
    const std::shared_ptr<IMessageData> shared =
        formatter.DeserializeShared(reader, PlainOptions());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(reader.Position(), bytes.size());
    const IMessageData& sharedRef = *shared;
    const IMessageData& messageRef = *message;
    EXPECT_EQ(typeid(sharedRef), typeid(messageRef));
    EXPECT_EQ(ToHex(EncodeUnion(shared.get())), ToHex(bytes));
}

INSTANTIATE_TEST_SUITE_P(AllClasses, EveryMessage, testing::ValuesIn(AllClasses()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EveryMessageType, NamesAndKindsFollowTheClassNames) {
    for (const auto& c : AllClasses()) {
        const auto type = static_cast<Enums::EventTypesEnum>(c.key);
        EXPECT_EQ(Enums::EventTypesEnumName(type), c.name);
        const std::string_view name = c.name;
        const auto kind = Enums::EventTypesEnumKind(type);
        if (name.ends_with("BroadcastResponse")) {
            EXPECT_EQ(kind, Enums::MessageKind::Broadcast) << name;
        } else if (name.ends_with("Response")) {
            EXPECT_EQ(kind, Enums::MessageKind::Response) << name;
        } else {
            EXPECT_EQ(kind, Enums::MessageKind::Request) << name;
        }
    }
    EXPECT_EQ(Enums::EventTypesEnumName(Enums::EventTypesEnum::None), "None");
    EXPECT_EQ(ZOR::Mobile::Enumerators::ToString(static_cast<Enums::EventTypesEnum>(110)), "110");
    EXPECT_EQ(Enums::EventTypesEnumName(static_cast<Enums::EventTypesEnum>(110)), "");
    EXPECT_EQ(Enums::EventTypesEnumName(static_cast<Enums::EventTypesEnum>(-1)), "");
}

}  // namespace
