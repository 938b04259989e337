#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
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
    // The process-wide default options (Standard until some are installed). Inline: every
    // received message asks for them.
    static const MessagePackSerializerOptions& DefaultOptions() {
        const MessagePackSerializerOptions* options =
            installedOptions_.load(std::memory_order_acquire);
        return options != nullptr ? *options : MessagePackSerializerOptions::Standard();
    }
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
            ThrowSerializeFailure<T>();
        }
    }

    // Writes the value's bytes, as the form above would append them, to the front of room (a
    // send buffer) and answers their count; the rest of room may have served as scratch space.
    // When they need more room than there is, answers the count they need, and room holds
    // nothing usable. Nothing past room is touched.
    template <typename T>
    static std::size_t Serialize(std::span<std::uint8_t> room, typename FormatterValue<T>::In value,
                                 const MessagePackSerializerOptions* options = nullptr) {
        const MessagePackSerializerOptions& o = options != nullptr ? *options : DefaultOptions();
        try {
            const auto& formatter = GetFormatterWithVerify<T>(o.Resolver());
            const bool compressible =
                o.Compression() != MessagePackCompression::None && !std::is_arithmetic_v<T>;
            if constexpr (DescribedObject<T>) {
                // A record with a longest form that fits and stays plain is put at once.
                constexpr std::size_t longest = Formatters::RecordFormatter<T>::MaxSize;
                if constexpr (longest != 0) {
                    if (room.size() >= longest && (!compressible || StaysPlain(longest, o)) &&
                        typeid(formatter) == typeid(Formatters::RecordFormatter<T>)) {
                        return static_cast<std::size_t>(
                            Formatters::RecordFormatter<T>::Put(room.data(), value) - room.data());
                    }
                }
            }
            std::vector<std::uint8_t> spill;
            std::size_t length = 0;
            {
                MessagePackWriter writer(room, spill);
                writer.OldSpec = o.OldSpec();
                WriteWith<T>(formatter, writer, value, o);
                writer.Flush();
                length = writer.Position();
            }
            if (!compressible || StaysPlain(length, o)) {
                // Room that is outgrown for a moment (a writer asking for a value's longest
                // form) may still hold the value.
                if (!spill.empty() && length <= room.size()) {
                    std::memcpy(room.data(), spill.data(), length);
                }
                return length;
            }
            return Compress(room, spill.empty() ? room.first(length) : std::span(spill), o);
        } catch (...) {
            ThrowSerializeFailure<T>();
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
        const auto read = [&o](MessagePackReader& reader) {
            return GetFormatterWithVerify<T>(o.Resolver()).Deserialize(reader, o);
        };
        return DecodeGuarded<T>([&] {
            // Plain payloads are told apart by their first bytes, once.
            if (o.Compression() != MessagePackCompression::None &&
                Lz4Envelope::MayBeCompressed(bytes)) {
                auto scratch = o.Pool().Rent();
                if (Lz4Envelope::TryDecompress(bytes, scratch.Value())) {
                    MessagePackReader reader(scratch.Value());
                    return read(reader);
                }
            }
            MessagePackReader reader(bytes);
            return read(reader);
        });
    }

    // decode(), with any failure turned into Deserialize's error for T.
    template <typename T, typename Decode>
    [[gnu::always_inline]] static auto DecodeGuarded(Decode&& decode) {
        try {
            return decode();
        } catch (...) {
            ThrowDeserializeFailure<T>();
        }
    }

private:
    static inline std::atomic<const MessagePackSerializerOptions*> installedOptions_{nullptr};

    template <typename T>
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowSerializeFailure() {
        std::throw_with_nested(
            MessagePackSerializationException("Failed to serialize " + FullName<T>() + " value."));
    }
    template <typename T>
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowDeserializeFailure() {
        std::throw_with_nested(MessagePackSerializationException("Failed to deserialize " +
                                                                 FullName<T>() + " value."));
    }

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

    // Payloads shorter than the options' threshold travel without an envelope.
    static bool StaysPlain(std::size_t length, const MessagePackSerializerOptions& options) {
        return length < static_cast<std::size_t>(std::max(options.CompressionMinLength(), 0));
    }
    // Plain below the options' threshold, otherwise the options' envelope.
    static void Finish(std::vector<std::uint8_t>& output, std::span<const std::uint8_t> plain,
                       const MessagePackSerializerOptions& options);
    // The options' envelope of plain (which may lie in room) to the front of room, when it
    // fits; answers its length.
    static std::size_t Compress(std::span<std::uint8_t> room, std::span<const std::uint8_t> plain,
                                const MessagePackSerializerOptions& options);
};

}  // namespace MessagePack
