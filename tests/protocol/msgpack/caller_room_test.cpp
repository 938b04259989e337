// Writing into room the caller owns (a send buffer) gives exactly the bytes of the vector form,
// never touches a byte past the room, and answers the length needed when the room is short.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "protocol/messages/messages.h"
#include "tests/protocol/msgpack/codec_test_support.h"

namespace {

namespace G = ZOR::Mobile::GameModels;
namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
using codec_test::Bytes;
using MessagePack::MessagePackSerializer;
using MessagePack::MessagePackSerializerOptions;
using ZOR::Mobile::Server::Shared::Interface::IMessageData;

// Pairs the two ways of writing one value, with its type hidden behind std::function so that
// records, text and messages share one list. intoRoom returns the length the value needs, which
// can be more than the room it was given.
struct RoomCase {
    std::string name;
    std::function<Bytes()> appended;
    std::function<std::size_t(std::span<std::uint8_t>)> intoRoom;
};

template <typename T>
RoomCase Case(std::string name, T value, const MessagePackSerializerOptions& options) {
    // Both closures share one value through the pointer, so they write the very same object
    // however often the case is copied. The options are held by address only and must outlive the
    // case.
    auto held = std::make_shared<T>(std::move(value));
    const MessagePackSerializerOptions* o = &options;
    return {std::move(name), [held, o] { return MessagePackSerializer::Serialize<T>(*held, o); },
            [held, o](std::span<std::uint8_t> room) {
                return MessagePackSerializer::Serialize<T>(room, *held, o);
            }};
}

// Through the union: the message behind the interface, as the connections send it.
template <typename M>
RoomCase UnionCase(std::string name, M message, const MessagePackSerializerOptions& options) {
    // The message is held as its own type M but handed over as an IMessageData pointer, so the
    // serializer sees just the interface and has to find the concrete class itself.
    auto held = std::make_shared<M>(std::move(message));
    const MessagePackSerializerOptions* o = &options;
    return {std::move(name),
            [held, o] { return MessagePackSerializer::Serialize<IMessageData>(held.get(), o); },
            [held, o](std::span<std::uint8_t> room) {
                return MessagePackSerializer::Serialize<IMessageData>(room, held.get(), o);
            }};
}

std::vector<RoomCase> Cases() {
    const auto& plain = codec_test::PlainOptions();
    const auto& game = codec_test::GameOptions();

    // This message and the chat below are used with both option sets, so the plain form and the
    // game form of the same value are each written into a room.
    Responses::PlayerInventorySlotUpdateResponse count;
    count.Index = 3;
    count.TurnNum = 300;
    G::DropMobData mob;
    mob.ClientId = 1200;
    mob.MobId = G::SNativeID(33, 1);
    mob.Position = {104.5f, 2.25f, -88.0f};
    mob.NowHP = 5400;
    G::Item::ItemInfo item(G::SNativeID(120, 7));
    item.OptionTypesValues = {12, -4, 300, 0};
    Responses::GeneralChatResponse chat;
    chat.Message = std::string(300, 'a') + " and then some more words that compress";
    chat.SenderName = "Wanderer";
    Responses::GoToPositionResponse move;
    move.ClientId = 12;
    move.TargetPosition = {101.5f, 0.0f, -44.25f};

    return {
        Case("short record, plain", count, plain),
        Case("short record, game options", count, game),
        Case("record with a longest form, game options", mob, game),
        Case("record without a longest form", item, plain),
        Case("long text", std::string(700, 'x'), plain),
        Case("long message, enveloped", chat, game),
        Case("long message, plain", chat, plain),
        UnionCase("union of a short message", move, game),
        UnionCase("union of a long message", chat, game),
    };
}

// Fills the whole buffer before each write, so a byte written behind the room shows up as a
// change.
constexpr std::uint8_t Untouched = 0xEE;

TEST(CallerRoom, SameBytesAsAppendingAndNothingPastTheRoom) {
    for (const RoomCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Bytes expected = c.appended();
        // Stops the test on an empty result, because n - 1 below would wrap around to a huge size.
        ASSERT_FALSE(expected.empty());
        const std::size_t n = expected.size();
        // Covers no room, one byte, one byte too few, an exact fit, one byte spare and plenty. For
        // a value of 10 bytes the sizes are 0, 1, 9, 10, 11 and 910.
        for (const std::size_t size : {std::size_t{0}, std::size_t{1}, n - 1, n, n + 1, n + 900}) {
            SCOPED_TRACE(size);
            // The room is the front of a longer buffer; what lies behind it must stay as it is.
            Bytes backing(size + 64, Untouched);
            const std::size_t answered = c.intoRoom(std::span(backing).first(size));
            // The answer is the full length for every size, so a caller with a short room learns
            // how much to provide.
            EXPECT_EQ(answered, n);
            for (std::size_t i = size; i < backing.size(); ++i)
                ASSERT_EQ(backing[i], Untouched) << "written past the room at " << i;
            // With a short room only the length and the bytes behind the room are checked; what
            // was left inside it is not compared.
            if (size >= n) {
                EXPECT_EQ(Bytes(backing.begin(), backing.begin() + static_cast<long>(n)), expected);
            }
        }
    }
}

// 64 bytes are ample for this small message, so the error comes from the resolver and not from a
// lack of room. Both forms must throw the same exception type.
TEST(CallerRoom, FailureIsReportedLikeTheVectorForm) {
    // Options whose resolver knows no message classes.
    const auto& bare = MessagePackSerializerOptions::Standard();
    const Responses::PlayerInventorySlotUpdateResponse count;
    Bytes room(64);
    EXPECT_THROW(MessagePackSerializer::Serialize<Responses::PlayerInventorySlotUpdateResponse>(
                     std::span(room), count, &bare),
                 MessagePack::MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Serialize<Responses::PlayerInventorySlotUpdateResponse>(
                     count, &bare),
                 MessagePack::MessagePackSerializationException);
}

}  // namespace
