#pragma once

#include "protocol/msgpack/value_codec.h"

namespace MessagePack::Formatters {

// The registry's face of a type whose form is bound at compile time: its ValueCodec.
template <typename T>
class CodecFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(MessagePackWriter& writer, const T& value,
                   const MessagePackSerializerOptions& options) const override {
        ValueCodec<T>::Write(writer, value, options);
    }
    T Deserialize(MessagePackReader& reader,
                  const MessagePackSerializerOptions& options) const override {
        T value{};
        ValueCodec<T>::Read(reader, value, options);
        return value;
    }
};

}  // namespace MessagePack::Formatters
