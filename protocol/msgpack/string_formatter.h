#pragma once

#include <string>

#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack::Formatters {

// UTF-8 behind the shortest string header. A text held without "none" reads nil as empty.
class StringFormatter final : public IMessagePackFormatter<std::string> {
public:
    void Serialize(MessagePackWriter& writer, const std::string& value,
                   const MessagePackSerializerOptions&) const override {
        writer.WriteString(value);
    }
    std::string Deserialize(MessagePackReader& reader,
                            const MessagePackSerializerOptions&) const override {
        const auto text = reader.ReadStringView();
        return text ? std::string(*text) : std::string();
    }
};

}  // namespace MessagePack::Formatters
