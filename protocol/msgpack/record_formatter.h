#pragma once

#include <tuple>
#include <type_traits>

#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/message_pack_object.h"
#include "protocol/msgpack/message_pack_security.h"

namespace MessagePack::Formatters {

// The one writer and reader of every described record: an array with one element per position,
// nil where no member is declared.
template <DescribedObject T>
class RecordFormatter final : public IMessagePackFormatter<T> {
public:
    static constexpr const auto& Description = DescriptionOf<T>;

    void Serialize(MessagePackWriter& writer, const T& value,
                   const MessagePackSerializerOptions& options) const override {
        Write(writer, value, options);
    }
    T Deserialize(MessagePackReader& reader,
                  const MessagePackSerializerOptions& options) const override {
        return ReadNew(reader, options);
    }

    // Small plain records (ids, effect entries, targets) are read inline in the reader of the
    // record or list that holds them, which keeps the reader's position in a register across
    // their members; the others in a call of their own.
    static constexpr bool ReadInline = std::is_trivially_copyable_v<T> && sizeof(T) <= 64;

    // A new value: nil gives T{} (or is refused for a value record), an array is read over the
    // start value.
    static T ReadNew(MessagePackReader& reader, const MessagePackSerializerOptions& options) {
        if constexpr (ReadInline) {
            return ReadNewInline(reader, options);
        } else {
            return ReadNewOutOfLine(reader, options);
        }
    }

    static void Write(MessagePackWriter& writer, const T& value,
                      const MessagePackSerializerOptions& options) {
        writer.WriteArrayHeader(Description.Length);
        std::uint32_t index = 0;
        std::apply(
            [&](const auto&... key) {
                auto writeKey = [&](const auto& entry) {
                    for (; index < entry.Index; ++index) {
                        writer.WriteNil();
                    }
                    entry.Write(writer, value, options);
                    ++index;
                };
                (writeKey(key), ...);
            },
            Description.keys);
    }

    // Reads an array (not nil) over value, member by member.
    static void ReadInto(MessagePackReader& reader, T& value,
                         const MessagePackSerializerOptions& options) {
        ReadIntoInline(reader, value, options);
    }

private:
    static T ReadNewOutOfLine(MessagePackReader& reader,
                              const MessagePackSerializerOptions& options) {
        return ReadNewInline(reader, options);
    }

    [[gnu::always_inline]] static T ReadNewInline(MessagePackReader& reader,
                                                  const MessagePackSerializerOptions& options) {
        if (reader.IsNil()) {
            if (Description.kind == ObjectKind::Value) {
                throw InvalidOperationException("typecode is null, struct not supported");
            }
            reader.ReadNil();
            return T{};
        }
        T value = Description.start != nullptr ? Description.start() : T{};
        ReadIntoInline(reader, value, options);
        return value;
    }

    [[gnu::always_inline]] static void ReadIntoInline(MessagePackReader& reader, T& value,
                                                      const MessagePackSerializerOptions& options) {
        DepthScope depth(reader, options);
        const std::uint32_t count = reader.ReadArrayHeader();
        std::uint32_t index = 0;
        std::apply(
            [&](const auto&... key) {
                auto readKey = [&](const auto& entry) {
                    if (entry.Index >= count) {
                        return;
                    }
                    for (; index < entry.Index; ++index) {
                        reader.Skip();
                    }
                    entry.Read(reader, value, options);
                    ++index;
                };
                (readKey(key), ...);
            },
            Description.keys);
        for (; index < count; ++index) {
            reader.Skip();
        }
        if (Description.complete != nullptr) {
            Description.complete(value, count);
        }
    }
};

}  // namespace MessagePack::Formatters
