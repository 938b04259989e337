/*
 * Adapts the static ValueCodec for vectors to the virtual formatter interface. Writing and both
 * ways of reading go through the same Codec, so the encoding is defined in one place and a change
 * to it belongs there.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "protocol/msgpack/message_pack_security.h"
#include "protocol/msgpack/value_codec.h"

namespace MessagePack::Formatters {

// The registry's face of an array's one form.
template <typename T>
class ArrayFormatter final : public IMessagePackFormatter<std::vector<T>> {
public:
    using Codec = ValueCodec<std::vector<T>>;

    void Serialize(MessagePackWriter& writer, const std::vector<T>& value,
                   const MessagePackSerializerOptions& options) const override {
        Codec::Write(writer, value, options);
    }
    // Reads into a fresh empty vector, so nothing from an earlier value can remain in the result.
    std::vector<T> Deserialize(MessagePackReader& reader,
                               const MessagePackSerializerOptions& options) const override {
        std::vector<T> value;
        Codec::Read(reader, value, options);
        return value;
    }
    // Passes the caller's vector straight to the codec without clearing it; how its old contents
    // are treated is decided by Codec::Read.
    void DeserializeInto(MessagePackReader& reader, std::vector<T>& value,
                         const MessagePackSerializerOptions& options) const override {
        Codec::Read(reader, value, options);
    }
};

}  // namespace MessagePack::Formatters
