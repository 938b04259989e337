#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "protocol/msgpack/formatter_lookup.h"
#include "protocol/msgpack/lz4_envelope.h"
#include "protocol/msgpack/message_pack_serialization_exception.h"
#include "protocol/msgpack/message_pack_serializer_options.h"
#include "protocol/msgpack/record_formatter.h"
#include "protocol/msgpack/type_name.h"

namespace MessagePack {

// Top-level encode and decode of one value, with the compression the options ask for.
class MessagePackSerializer {
public:
    // The process-wide default options (Standard until some are installed).
    static const MessagePackSerializerOptions& DefaultOptions();
    // Installs a copy; earlier references stay valid.
    static void SetDefaultOptions(const MessagePackSerializerOptions& options);

    // Appends the value's bytes to output. Any failure becomes "Failed to serialize {T} value."
    // with the failure as its cause.
    template <typename T>
    static void Serialize(std::vector<std::uint8_t>& output, typename FormatterValue<T>::In value,
                          const MessagePackSerializerOptions* options = nullptr) {
        const MessagePackSerializerOptions& o = options != nullptr ? *options : DefaultOptions();
        try {
            const auto& formatter = GetFormatterWithVerify<T>(o.Resolver());
            if (o.Compression() == MessagePackCompression::None || std::is_arithmetic_v<T>) {
                MessagePackWriter writer(output);
                writer.OldSpec = o.OldSpec();
                WriteWith<T>(formatter, writer, value, o);
                // Here rather than in the destructor, so that a failure to append is reported.
                writer.Flush();
                return;
            }
            auto scratch = o.Pool().Rent();
            {
                MessagePackWriter writer(scratch.Value());
                writer.OldSpec = o.OldSpec();
                WriteWith<T>(formatter, writer, value, o);
                writer.Flush();
            }
            Finish(output, scratch.Value(), o);
        } catch (...) {
            std::throw_with_nested(MessagePackSerializationException("Failed to serialize " +
                                                                     FullName<T>() + " value."));
        }
    }

    template <typename T>
    static std::vector<std::uint8_t> Serialize(
        typename FormatterValue<T>::In value,
        const MessagePackSerializerOptions* options = nullptr) {
        std::vector<std::uint8_t> output;
        Serialize<T>(output, value, options);
        return output;
    }

    // Reads the first value of the bytes; what follows it is ignored. Any failure becomes
    // "Failed to deserialize {T} value." with the failure as its cause.
    template <typename T>
    static typename FormatterValue<T>::Out Deserialize(
        std::span<const std::uint8_t> bytes,
        const MessagePackSerializerOptions* options = nullptr) {
        const MessagePackSerializerOptions& o = options != nullptr ? *options : DefaultOptions();
        return DeserializeWith<T>(bytes, o, [&o](MessagePackReader& reader) {
            return GetFormatterWithVerify<T>(o.Resolver()).Deserialize(reader, o);
        });
    }

    // Deserialize's envelope and error around a read of T's own: read(reader) gives the value
    // of the (decompressed) bytes.
    template <typename T, typename Read>
    static auto DeserializeWith(std::span<const std::uint8_t> bytes,
                                const MessagePackSerializerOptions& options, Read&& read) {
        try {
            // Plain payloads are told apart by their first bytes, once.
            if (options.Compression() != MessagePackCompression::None &&
                Lz4Envelope::MayBeCompressed(bytes)) {
                auto scratch = options.Pool().Rent();
                if (Lz4Envelope::TryDecompress(bytes, scratch.Value())) {
                    MessagePackReader reader(scratch.Value());
                    return read(reader);
                }
            }
            MessagePackReader reader(bytes);
            return read(reader);
        } catch (...) {
            std::throw_with_nested(MessagePackSerializationException("Failed to deserialize " +
                                                                     FullName<T>() + " value."));
        }
    }

private:
    // A described record's own writer, called directly, when the resolver gives the record's
    // own formatter (as the game's resolvers do); any other formatter through its interface.
    template <typename T>
    [[gnu::always_inline]] static void WriteWith(const IMessagePackFormatter<T>& formatter,
                                                 MessagePackWriter& writer,
                                                 typename FormatterValue<T>::In value,
                                                 const MessagePackSerializerOptions& options) {
        if constexpr (DescribedObject<T>) {
            if (typeid(formatter) == typeid(Formatters::RecordFormatter<T>)) {
                Formatters::RecordFormatter<T>::Write(writer, value, options);
                return;
            }
        }
        formatter.Serialize(writer, value, options);
    }

    // Plain below the options' threshold, otherwise the options' envelope.
    static void Finish(std::vector<std::uint8_t>& output, const std::vector<std::uint8_t>& plain,
                       const MessagePackSerializerOptions& options);
};

}  // namespace MessagePack
