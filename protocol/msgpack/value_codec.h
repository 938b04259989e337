#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "protocol/msgpack/formatter_lookup.h"
#include "protocol/msgpack/message_pack_serializer_options.h"

namespace MessagePack {

// How a member or element of type T is written and read. Booleans, integers and floats are
// written in place; none is nil; everything else goes to its formatter from the options' resolver.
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

template <typename T>
requires std::is_arithmetic_v<T>
struct ValueCodec<T> {
    static void Write(MessagePackWriter& writer, T value, const MessagePackSerializerOptions&) {
        writer.Write(value);
    }
    static void Read(MessagePackReader& reader, T& value, const MessagePackSerializerOptions&) {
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
