#include "message_test_support.h"

#include <stdexcept>

#include "protocol/formatters/application_resolver.h"
#include "protocol/msgpack/formatter_lookup.h"
#include "protocol/msgpack/message_pack_reader.h"
#include "protocol/msgpack/message_pack_writer.h"

namespace MessageTests {

namespace {

const MessagePack::IFormatterResolver& Resolver() {
    return MessagePack::Resolvers::ApplicationResolver::Instance;
}

const MessagePack::IMessagePackFormatter<IMessageData>& Union() {
    return MessagePack::GetFormatterWithVerify<IMessageData>(Resolver());
}

}  // namespace

const MessagePack::MessagePackSerializerOptions& PlainOptions() {
    static const auto options = MessagePack::MessagePackSerializerOptions::Standard()
                                    .WithResolver(Resolver())
                                    .WithCompression(MessagePack::MessagePackCompression::None);
    return options;
}

const MessagePack::MessagePackSerializerOptions& CompressedOptions() {
    static const auto options =
        PlainOptions().WithCompression(MessagePack::MessagePackCompression::Lz4BlockArray);
    return options;
}

Bytes EncodeUnion(const IMessageData* message) {
    Bytes bytes;
    {
        MessagePack::MessagePackWriter writer(bytes);
        Union().Serialize(writer, message, PlainOptions());
    }
    return bytes;
}

std::unique_ptr<IMessageData> DecodeUnion(std::span<const std::uint8_t> bytes,
                                          std::size_t* consumed) {
    MessagePack::MessagePackReader reader(bytes);
    auto message = Union().Deserialize(reader, PlainOptions());
    if (consumed != nullptr) {
        *consumed = reader.Position();
    }
    return message;
}

Bytes EncodeBody(const IMessageData& message) {
    Bytes bytes = EncodeUnion(&message);
    bytes.erase(bytes.begin(), bytes.begin() + 6);
    return bytes;
}

std::unique_ptr<IMessageData> DecodeBody(std::int32_t key, std::span<const std::uint8_t> body) {
    Bytes bytes{0x92,
                0xD2,
                static_cast<std::uint8_t>(key >> 24),
                static_cast<std::uint8_t>(key >> 16),
                static_cast<std::uint8_t>(key >> 8),
                static_cast<std::uint8_t>(key)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return DecodeUnion(bytes);
}

}  // namespace MessageTests
