#include "net/union_message_codec.h"

#include <vector>

#include "protocol/formatters/startup.h"
#include "protocol/messages/i_message_data_formatter.h"
#include "protocol/msgpack/lz4_envelope.h"
#include "protocol/msgpack/message_pack_serializer.h"

namespace net {

using MessagePack::MessagePackSerializer;
using UnionFormatter =
    MessagePack::Formatters::ZOR::Mobile::Server::Shared::Interface::IMessageDataFormatter;

UnionMessageCodec::UnionMessageCodec() {
    ZOR::Mobile::Startup::Initialize();
}

std::vector<std::uint8_t> UnionMessageCodec::Serialize(const IMessageData& message) const {
    return MessagePackSerializer::Serialize<IMessageData>(&message);
}

std::size_t UnionMessageCodec::SerializeInto(const IMessageData& message,
                                             std::span<std::uint8_t> room) const {
    return MessagePackSerializer::Serialize<IMessageData>(room, &message);
}

namespace {

// The game's own union when the resolver gives it; nothing for a union the options replaced.
// The answer is kept per formatter.
const UnionFormatter* OwnUnion(
    const MessagePack::IMessagePackFormatter<MessageCodec::IMessageData>& formatter) {
    thread_local const void* lastFormatter = nullptr;
    thread_local const UnionFormatter* own = nullptr;
    if (lastFormatter != &formatter) [[unlikely]] {
        own = dynamic_cast<const UnionFormatter*>(&formatter);
        lastFormatter = &formatter;
    }
    return own;
}

// A payload with no envelope; writerForm is IsWriterForm(bytes), which the caller knows. The game's
// own union reads its writer's form from where it lies, and makes each message with its control
// block; a union the options replaced gives its own object.
[[gnu::always_inline]] inline std::shared_ptr<MessageCodec::IMessageData> ReadPlain(
    std::span<const std::uint8_t> bytes, bool writerForm,
    const MessagePack::MessagePackSerializerOptions& options) {
    const auto& formatter =
        MessagePack::GetFormatterWithVerify<MessageCodec::IMessageData>(options.Resolver());
    const UnionFormatter* own = OwnUnion(formatter);
    if (writerForm && own != nullptr) [[likely]] {
        return own->DeserializeWriterForm(bytes, options);
    }
    MessagePack::MessagePackReader reader(bytes);
    if (own != nullptr) {
        return own->DeserializeShared(reader, options);
    }
    return std::shared_ptr<MessageCodec::IMessageData>(formatter.Deserialize(reader, options));
}

// Decompressed payloads are kept up to this size for the next one on the thread.
constexpr std::size_t kKeptPlainCapacity = 64 * 1024;

// Any other payload: an envelope to undo first, nil, or another form of the union.
[[gnu::noinline]] std::shared_ptr<MessageCodec::IMessageData> DeserializeAnyForm(
    std::span<const std::uint8_t> payload,
    const MessagePack::MessagePackSerializerOptions& options) {
    return MessagePackSerializer::DecodeGuarded<MessageCodec::IMessageData>([&] {
        if (options.Compression() != MessagePack::MessagePackCompression::None) {
            // One thread decompresses one payload at a time: its buffer is its own.
            thread_local std::vector<std::uint8_t> plain;
            // Also when decompressing fails part way: a long payload's room is not kept.
            struct Trim {
                std::vector<std::uint8_t>& plain;
                ~Trim() {
                    if (plain.capacity() > kKeptPlainCapacity)
                        std::vector<std::uint8_t>().swap(plain);
                }
            } trim{plain};
            if (MessagePack::Lz4Envelope::TryDecompress(payload, plain)) {
                return ReadPlain(plain, UnionFormatter::IsWriterForm(plain), options);
            }
        }
        // Not in the writer's form: Deserialize read that one itself.
        return ReadPlain(payload, false, options);
    });
}

}  // namespace

std::shared_ptr<MessageCodec::IMessageData> UnionMessageCodec::Deserialize(
    std::span<const std::uint8_t> payload) const {
    const auto& options = MessagePackSerializer::DefaultOptions();
    // The usual payload is a plain union as the writer puts it: read from where it lies.
    if (UnionFormatter::IsWriterForm(payload)) [[likely]] {
        return MessagePackSerializer::DecodeGuarded<IMessageData>(
            [&] { return ReadPlain(payload, true, options); });
    }
    return DeserializeAnyForm(payload, options);
}

}  // namespace net
