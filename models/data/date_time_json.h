#pragma once

#include <string>

#include "models/data/json_codec.h"
#include "models/shared/date_time.h"

namespace ZOR::Mobile::Json {

// Date-times as ISO 8601 texts: "2024-05-01T09:30:00", with up to seven fraction digits and an
// optional "Z" or "+hh:mm" offset on reading; written in UTC with "Z" and no trailing zeros.
std::string FormatDateTime(GameModels::DateTime value);
// Raises JsonError with the reason when the text is no date-time.
GameModels::DateTime ParseDateTime(const std::string& text);

template <>
struct JsonCodec<GameModels::DateTime> {
    static void Read(const JsonValue& json, GameModels::DateTime& value, JsonPath& path) {
        if (!json.is_string())
            Fail(path, "expected a date-time text, found " + TypeName(json));
        try {
            value = ParseDateTime(json.get_ref<const std::string&>());
        } catch (const JsonError& e) {
            Fail(path, e.what());
        }
    }
    static void Write(JsonTextWriter& writer, GameModels::DateTime value) {
        writer.String(FormatDateTime(value));
    }
};

}  // namespace ZOR::Mobile::Json
