#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/msgpack/described_object.h"
#include "protocol/msgpack/engine_math_formatters.h"
#include "protocol/msgpack/formatter_lookup.h"
#include "protocol/msgpack/message_pack_security.h"
#include "protocol/msgpack/message_pack_serializer_options.h"

namespace MessagePack {

// How a member or element of type T is written and read. Types whose form no resolver of the
// game changes (numbers, enums, strings, arrays, math types, described records) are bound at
// compile time and read in place; none is nil; everything else goes to its formatter from the
// options' resolver.
//
// Types whose longest form is known have MaxSize and Put: a record of them is written with one
// check of the room. Members are read through a ReadCursor (ReadAt) where the type has a form
// to take in place; everything else is read through the checked reader at the same place.
template <typename T>
struct ValueCodec {
    static void Write(MessagePackWriter& writer, const T& value,
                      const MessagePackSerializerOptions& options) {
        GetFormatterWithVerify<T>(options.Resolver()).Serialize(writer, value, options);
    }
    static void Read(MessagePackReader& reader, T& value,
                     const MessagePackSerializerOptions& options) {
        GetFormatterWithVerify<T>(options.Resolver()).DeserializeInto(reader, value, options);
    }
};

// The reader's position, end and depth kept in registers while a record's members are read; the
// reader is brought up to date before any read that goes through it, and its position read back
// after (its depth is back where it was).
struct ReadCursor {
    ReadCursor(MessagePackReader& from, const MessagePackSerializerOptions& options)
        : p(from.Here()),
          end(from.Limit()),
          depth(from.Depth),
          security(options.Security()),
          reader(from) {}

    [[gnu::always_inline]] void Sync() const {
        reader.Seek(p);
        reader.Depth = depth;
    }
    [[gnu::always_inline]] void Resume() { p = reader.Here(); }
    // The nil of an absent value, or a value follows (none at the end throws).
    [[gnu::always_inline]] bool TakeNil() {
        if (p == end) {
            MessagePackReader::ThrowNotEnoughBytes();
        }
        return MessagePackReader::TakeNil(p, end);
    }
    [[gnu::always_inline]] std::uint32_t ArrayHeader() {
        std::uint32_t count = 0;
        if (!MessagePackReader::TakeArrayHeader(p, end, count)) [[unlikely]] {
            p = Through(reader, p, depth,
                        [&count](MessagePackReader& at) { count = at.ReadArrayHeader(); });
        }
        return count;
    }
    [[gnu::always_inline]] void Skip() {
        if (!MessagePackReader::TakeNil(p, end)) [[unlikely]] {
            p = Through(reader, p, depth, [](MessagePackReader& at) { at.Skip(); });
        }
    }
    // A T in a form the cursor does not take itself, read by the checked reader.
    template <typename T>
    [[gnu::always_inline]] void ReadThrough(T& value, const MessagePackSerializerOptions& options);

    const std::uint8_t* p;
    const std::uint8_t* end;
    std::int32_t depth;
    const MessagePackSecurity security;
    MessagePackReader& reader;

private:
    // read(reader) at the cursor's place, the uncommon forms, out of line so that a record's
    // usual path stays short. The cursor's state goes by value and the new position comes back,
    // which keeps them in registers.
    template <typename Read>
    [[gnu::cold, gnu::noinline]] static const std::uint8_t* Through(MessagePackReader& reader,
                                                                    const std::uint8_t* p,
                                                                    std::int32_t depth, Read read) {
        reader.Seek(p);
        reader.Depth = depth;
        read(reader);
        return reader.Here();
    }
};

template <typename T>
[[gnu::always_inline]] inline void ReadCursor::ReadThrough(
    T& value, const MessagePackSerializerOptions& options) {
    p = Through(reader, p, depth, [&value, &options](MessagePackReader& at) {
        ValueCodec<T>::Read(at, value, options);
    });
}

// The depth step of a value read at a cursor; undone by Leave() when the value is read (after a
// failure the depth does not matter any more).
[[gnu::always_inline]] inline void Enter(ReadCursor& cursor) {
    cursor.security.DepthStep(cursor.depth);
}
[[gnu::always_inline]] inline void Leave(ReadCursor& cursor) {
    --cursor.depth;
}

// The longest form of T, or 0 when it has none.
template <typename T>
inline constexpr std::size_t MaxSizeOf = [] {
    if constexpr (requires { ValueCodec<T>::MaxSize; }) {
        return ValueCodec<T>::MaxSize;
    } else {
        return std::size_t{0};
    }
}();

template <typename T>
[[gnu::always_inline]] inline void WriteValue(MessagePackWriter& writer, const T& value,
                                              const MessagePackSerializerOptions& options) {
    if constexpr (MaxSizeOf<T> != 0) {
        std::uint8_t* p = writer.GetSpan(MaxSizeOf<T>);
        writer.Advance(static_cast<std::size_t>(ValueCodec<T>::Put(p, value) - p));
    } else {
        ValueCodec<T>::Write(writer, value, options);
    }
}

template <typename T>
[[gnu::always_inline]] inline void ReadValueAt(ReadCursor& cursor, T& value,
                                               const MessagePackSerializerOptions& options) {
    if constexpr (requires { ValueCodec<T>::ReadAt(cursor, value, options); }) {
        ValueCodec<T>::ReadAt(cursor, value, options);
    } else {
        cursor.Sync();
        ValueCodec<T>::Read(cursor.reader, value, options);
        cursor.Resume();
    }
}

// Numbers and enums are read and written inline in their record's reader and writer.
template <typename T>
requires std::is_arithmetic_v<T>
struct ValueCodec<T> {
    [[gnu::always_inline]] static void Write(MessagePackWriter& writer, T value,
                                             const MessagePackSerializerOptions&) {
        writer.Write(value);
    }
    [[gnu::always_inline]] static void Read(MessagePackReader& reader, T& value,
                                            const MessagePackSerializerOptions&) {
        if constexpr (std::is_same_v<T, bool>) {
            value = reader.ReadBoolean();
        } else if constexpr (std::is_same_v<T, float>) {
            value = reader.ReadSingle();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(reader.ReadDouble());
        } else {
            value = reader.ReadInteger<T>();
        }
    }

    static constexpr std::size_t MaxSize = std::is_same_v<T, bool>       ? 1
                                           : std::is_same_v<T, float>    ? 5
                                           : std::is_floating_point_v<T> ? 9
                                                                         : sizeof(T) + 1;
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return MessagePackWriter::PutBool(p, value);
        } else if constexpr (std::is_same_v<T, float>) {
            return MessagePackWriter::PutFloat(p, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return MessagePackWriter::PutDouble(p, static_cast<double>(value));
        } else if constexpr (std::is_signed_v<T>) {
            return MessagePackWriter::PutSigned(p, value);
        } else {
            return MessagePackWriter::PutUnsigned(p, value);
        }
    }
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, T& value,
                                              const MessagePackSerializerOptions& options) {
        bool taken = false;
        if constexpr (std::is_same_v<T, bool>) {
            taken = MessagePackReader::TakeBoolean(cursor.p, cursor.end, value);
        } else if constexpr (std::is_same_v<T, float>) {
            taken = MessagePackReader::TakeSingle(cursor.p, cursor.end, value);
        } else if constexpr (std::is_integral_v<T>) {
            taken = MessagePackReader::TakeInteger(cursor.p, cursor.end, value);
        }
        if (!taken) [[unlikely]] {
            cursor.ReadThrough(value, options);
        }
    }
};

// An enum as its underlying integer in the shortest form; any value of that width is kept.
template <typename T>
requires std::is_enum_v<T>
struct ValueCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    [[gnu::always_inline]] static void Write(MessagePackWriter& writer, T value,
                                             const MessagePackSerializerOptions&) {
        writer.Write(static_cast<Underlying>(value));
    }
    [[gnu::always_inline]] static void Read(MessagePackReader& reader, T& value,
                                            const MessagePackSerializerOptions&) {
        value = static_cast<T>(reader.ReadInteger<Underlying>());
    }

    static constexpr std::size_t MaxSize = ValueCodec<Underlying>::MaxSize;
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p, T value) {
        return ValueCodec<Underlying>::Put(p, static_cast<Underlying>(value));
    }
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, T& value,
                                              const MessagePackSerializerOptions& options) {
        Underlying raw{};
        ValueCodec<Underlying>::ReadAt(cursor, raw, options);
        value = static_cast<T>(raw);
    }
};

// UTF-8 behind the shortest string header. A text held without "none" reads nil as empty.
template <>
struct ValueCodec<std::string> {
    static void Write(MessagePackWriter& writer, const std::string& value,
                      const MessagePackSerializerOptions&) {
        writer.WriteString(value);
    }
    static void Read(MessagePackReader& reader, std::string& value,
                     const MessagePackSerializerOptions&) {
        const auto text = reader.ReadStringView();
        if (text) {
            value.assign(*text);
        } else {
            value.clear();
        }
    }
    // The short forms are taken where they stand; any other goes through the reader.
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, std::string& value,
                                              const MessagePackSerializerOptions& options) {
        std::string_view text;
        if (MessagePackReader::TakeShortString(cursor.p, cursor.end, text)) [[likely]] {
            value.assign(text);
            return;
        }
        cursor.ReadThrough(value, options);
    }
};

template <typename T>
concept FloatArrayForm = requires {
    Formatters::FloatArrayFormOf(static_cast<const T*>(nullptr));
};

template <FloatArrayForm T>
struct ValueCodec<T> {
    using Form = decltype(Formatters::FloatArrayFormOf(static_cast<const T*>(nullptr)));
    static void Write(MessagePackWriter& writer, const T& value,
                      const MessagePackSerializerOptions&) {
        Form::Write(writer, value);
    }
    static void Read(MessagePackReader& reader, T& value, const MessagePackSerializerOptions&) {
        value = Form::Read(reader);
    }

    static constexpr std::size_t MaxSize = Form::MaxSize;
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p, const T& value) {
        return Form::Put(p, value);
    }
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, T& value,
                                              const MessagePackSerializerOptions& options) {
        if (!Form::Take(cursor.p, cursor.end, value)) [[unlikely]] {
            cursor.ReadThrough(value, options);
        }
    }
};

template <DescribedObject T>
struct ValueCodec<T> {
    static void Write(MessagePackWriter& writer, const T& value,
                      const MessagePackSerializerOptions& options) {
        Formatters::RecordFormatter<T>::Write(writer, value, options);
    }
    static void Read(MessagePackReader& reader, T& value,
                     const MessagePackSerializerOptions& options) {
        value = Formatters::RecordFormatter<T>::ReadNew(reader, options);
    }

    static constexpr std::size_t MaxSize = Formatters::RecordFormatter<T>::MaxSize;
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p, const T& value) {
        return Formatters::RecordFormatter<T>::Put(p, value);
    }
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, T& value,
                                              const MessagePackSerializerOptions& options) {
        Formatters::RecordFormatter<T>::ReadAt(cursor, value, options);
    }
};

// An array header with the count, then each element in its own form. An array held without
// "none" reads nil as empty; none itself is std::optional around the vector.
template <typename T>
struct ValueCodec<std::vector<T>> {
    static void Write(MessagePackWriter& writer, const std::vector<T>& value,
                      const MessagePackSerializerOptions& options) {
        const auto count = static_cast<std::uint32_t>(value.size());
        if constexpr (MaxSizeOf<T> != 0) {
            // Room for the whole array at once.
            std::uint8_t* start = writer.GetSpan(5 + std::size_t{count} * MaxSizeOf<T>);
            std::uint8_t* p = MessagePackWriter::PutArrayHeader(start, count);
            for (const T& element : value) {
                p = ValueCodec<T>::Put(p, element);
            }
            writer.Advance(static_cast<std::size_t>(p - start));
        } else {
            writer.WriteArrayHeader(count);
            for (const T& element : value) {
                ValueCodec<T>::Write(writer, element, options);
            }
        }
    }
    // Reuses the vector's storage.
    static void Read(MessagePackReader& reader, std::vector<T>& value,
                     const MessagePackSerializerOptions& options) {
        if (reader.TryReadNil()) {
            value.clear();
            return;
        }
        DepthScope depth(reader, options);
        // The header refuses counts beyond the bytes left, so the reservation is bounded.
        const std::uint32_t count = reader.ReadArrayHeader();
        value.resize(count);
        if constexpr (std::is_same_v<T, bool>) {
            for (std::uint32_t i = 0; i < count; ++i) {
                value[i] = reader.ReadBoolean();
            }
        } else {
            ReadCursor cursor(reader, options);
            for (T& element : value) {
                ReadValueAt(cursor, element, options);
            }
            cursor.Sync();
        }
    }
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, std::vector<T>& value,
                                              const MessagePackSerializerOptions& options) {
        if (cursor.TakeNil()) {
            value.clear();
            return;
        }
        Enter(cursor);
        const std::uint32_t count = cursor.ArrayHeader();
        value.resize(count);
        if constexpr (std::is_same_v<T, bool>) {
            for (std::uint32_t i = 0; i < count; ++i) {
                bool element = false;
                ReadValueAt(cursor, element, options);
                value[i] = element;
            }
        } else {
            for (T& element : value) {
                ReadValueAt(cursor, element, options);
            }
        }
        Leave(cursor);
    }
};

template <typename T>
struct ValueCodec<std::optional<T>> {
    static void Write(MessagePackWriter& writer, const std::optional<T>& value,
                      const MessagePackSerializerOptions& options) {
        if (value) {
            ValueCodec<T>::Write(writer, *value, options);
        } else {
            writer.WriteNil();
        }
    }
    static void Read(MessagePackReader& reader, std::optional<T>& value,
                     const MessagePackSerializerOptions& options) {
        if (reader.TryReadNil()) {
            value.reset();
            return;
        }
        if (!value) {
            value.emplace();
        }
        ValueCodec<T>::Read(reader, *value, options);
    }

    static constexpr std::size_t MaxSize =
        MaxSizeOf<T> == 0 ? 0 : std::max<std::size_t>(1, MaxSizeOf<T>);
    [[gnu::always_inline]] static std::uint8_t* Put(std::uint8_t* p,
                                                    const std::optional<T>& value) {
        return value ? ValueCodec<T>::Put(p, *value) : MessagePackWriter::PutNil(p);
    }
    [[gnu::always_inline]] static void ReadAt(ReadCursor& cursor, std::optional<T>& value,
                                              const MessagePackSerializerOptions& options) {
        if (cursor.TakeNil()) {
            value.reset();
            return;
        }
        if (!value) {
            value.emplace();
        }
        ReadValueAt(cursor, *value, options);
    }
};

template <typename T>
struct ValueCodec<std::shared_ptr<T>> {
    static void Write(MessagePackWriter& writer, const std::shared_ptr<T>& value,
                      const MessagePackSerializerOptions& options) {
        if (value) {
            ValueCodec<T>::Write(writer, *value, options);
        } else {
            writer.WriteNil();
        }
    }
    static void Read(MessagePackReader& reader, std::shared_ptr<T>& value,
                     const MessagePackSerializerOptions& options) {
        if (reader.TryReadNil()) {
            value.reset();
            return;
        }
        auto read = std::make_shared<T>();
        ValueCodec<T>::Read(reader, *read, options);
        value = std::move(read);
    }
};

template <typename T>
void ReadValue(MessagePackReader& reader, T& value, const MessagePackSerializerOptions& options) {
    ValueCodec<T>::Read(reader, value, options);
}

}  // namespace MessagePack
