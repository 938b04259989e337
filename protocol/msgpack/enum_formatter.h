#pragma once

#include <type_traits>

#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack::Formatters {

// An enum as its underlying integer in the shortest form; any value of that width is kept.
template <typename E>
requires std::is_enum_v<E>
class EnumFormatter : public IMessagePackFormatter<E> {
public:
    using Underlying = std::underlying_type_t<E>;

    void Serialize(MessagePackWriter& writer, const E& value,
                   const MessagePackSerializerOptions&) const override {
        writer.Write(static_cast<Underlying>(value));
    }
    E Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions&) const override {
        return static_cast<E>(reader.ReadInteger<Underlying>());
    }
};

}  // namespace MessagePack::Formatters
