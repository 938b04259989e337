#pragma once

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
};

// An array header with the count, then each element in its own form. An array held without
// "none" reads nil as empty; none itself is std::optional around the vector.
template <typename T>
struct ValueCodec<std::vector<T>> {
    static void Write(MessagePackWriter& writer, const std::vector<T>& value,
                      const MessagePackSerializerOptions& options) {
        writer.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
        for (const T& element : value) {
            ValueCodec<T>::Write(writer, element, options);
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
            for (T& element : value) {
                ValueCodec<T>::Read(reader, element, options);
            }
        }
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
void WriteValue(MessagePackWriter& writer, const T& value,
                const MessagePackSerializerOptions& options) {
    ValueCodec<T>::Write(writer, value, options);
}

template <typename T>
void ReadValue(MessagePackReader& reader, T& value, const MessagePackSerializerOptions& options) {
    ValueCodec<T>::Read(reader, value, options);
}

}  // namespace MessagePack
