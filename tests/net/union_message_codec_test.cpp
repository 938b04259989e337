#include "net/union_message_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/messages/messages.h"
#include "protocol/msgpack/message_pack_serialization_exception.h"

namespace net {
namespace {

using ZOR::Mobile::Server::Shared::Models::Responses::GeneralChatResponse;

std::vector<std::uint8_t> Chat(const std::string& text) {
    GeneralChatResponse chat;
    chat.Message = text;
    chat.SenderName = "Wanderer";
    chat.ClientId = 8;
    return UnionMessageCodec().Serialize(chat);
}

std::string TextOf(const std::shared_ptr<MessageCodec::IMessageData>& message) {
    const auto* chat = dynamic_cast<const GeneralChatResponse*>(message.get());
    return chat != nullptr && chat->Message ? *chat->Message : "<no chat line>";
}

// Compressed payloads, long and short, one after another on the same thread, with a damaged one
// between them: each is read for itself.
TEST(UnionMessageCodecTest, CompressedPayloadsAreEachReadForThemselves) {
    const UnionMessageCodec codec;
    const std::string longText(200000, 'a');
    const std::string shortText = "Anyone up for the dungeon run tonight? Need a healer, thanks!";
    const auto longPayload = Chat(longText);
    const auto shortPayload = Chat(shortText);
    ASSERT_LT(longPayload.size(), 4096u) << "travels compressed";

    EXPECT_EQ(TextOf(codec.Deserialize(longPayload)), longText);
    EXPECT_EQ(TextOf(codec.Deserialize(shortPayload)), shortText);

    // The declared length one too long: the block does not decompress to it.
    auto damaged = shortPayload;
    ASSERT_EQ(damaged[1], 0xD4) << "one block, its length in one byte";
    ++damaged[3];
    try {
        codec.Deserialize(damaged);
        ADD_FAILURE() << "a damaged block was read";
    } catch (const MessagePack::MessagePackSerializationException& error) {
        EXPECT_STREQ(error.what(),
                     "Failed to deserialize ZOR.Mobile.Server.Shared.Interface.IMessageData "
                     "value.");
    }
    EXPECT_EQ(TextOf(codec.Deserialize(shortPayload)), shortText);
    EXPECT_EQ(TextOf(codec.Deserialize(longPayload)), longText);
}

}  // namespace
}  // namespace net
