/*
 * Connects the formatter interface to the DateTime support of the writer and reader themselves. It
 * ignores the options and holds no state, so the one static instance in the builtin table can
 * serve every caller.
 */
#pragma once

#include "models/shared/date_time.h"
#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack::Formatters {

// The timestamp extension; the clock is UTC.
class DateTimeFormatter final : public IMessagePackFormatter<::ZOR::Mobile::GameModels::DateTime> {
public:
    void Serialize(MessagePackWriter& writer, const ::ZOR::Mobile::GameModels::DateTime& value,
                   const MessagePackSerializerOptions&) const override {
        writer.Write(value);
    }
    ::ZOR::Mobile::GameModels::DateTime Deserialize(
        MessagePackReader& reader, const MessagePackSerializerOptions&) const override {
        return reader.ReadDateTime();
    }
};

}  // namespace MessagePack::Formatters
