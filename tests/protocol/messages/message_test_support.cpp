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

Bytes Hex(std::string_view text) {
    Bytes bytes;
    int high = -1;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c == ' ') {
            continue;
        } else {
            throw std::invalid_argument("not a hex digit");
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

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

Bytes Frame(std::span<const std::uint8_t> payload) {
    Bytes frame{static_cast<std::uint8_t>(payload.size()),
                static_cast<std::uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

}  // namespace MessageTests
