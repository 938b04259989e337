#pragma once

#include <type_traits>
#include <vector>

#include "protocol/msgpack/message_pack_security.h"
#include "protocol/msgpack/value_codec.h"

namespace MessagePack::Formatters {

// An array header with the count, then each element in its own form. An array held without
// "none" reads nil as empty; none itself is std::optional around the vector.
template <typename T>
class ArrayFormatter final : public IMessagePackFormatter<std::vector<T>> {
public:
    void Serialize(MessagePackWriter& writer, const std::vector<T>& value,
                   const MessagePackSerializerOptions& options) const override {
        writer.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
        for (const T& element : value) {
            ValueCodec<T>::Write(writer, element, options);
        }
    }
    std::vector<T> Deserialize(MessagePackReader& reader,
                               const MessagePackSerializerOptions& options) const override {
        std::vector<T> value;
        ReadInto(reader, value, options);
        return value;
    }

    void DeserializeInto(MessagePackReader& reader, std::vector<T>& value,
                         const MessagePackSerializerOptions& options) const override {
        ReadInto(reader, value, options);
    }

    // Reuses the vector's storage.
    static void ReadInto(MessagePackReader& reader, std::vector<T>& value,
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

}  // namespace MessagePack::Formatters
