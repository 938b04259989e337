#pragma once

#include <string>
#include <string_view>

#include "models/data/json_codec.h"
#include "models/data/shared_records_json.h"

namespace ZOR::Mobile::Json {

// The game-data JSON reader and writer: one description per record (JsonRecord) serves both.
class JsonSerializer {
public:
    static JsonValue Parse(std::string_view text) {
        try {
            return JsonValue::parse(text.begin(), text.end());
        } catch (const nlohmann::json::exception& e) {
            throw JsonError(std::string("The text is not valid JSON: ") + e.what());
        }
    }

    // Reads the text over an existing value: members whose keys are missing keep their values.
    template <typename T>
    static void Populate(std::string_view text, T& value) {
        PopulateFrom(Parse(text), value);
    }

    template <typename T>
    static void PopulateFrom(const JsonValue& json, T& value) {
        JsonPath path;
        try {
            ReadValue(json, value, path);
        } catch (const nlohmann::json::exception& e) {
            throw JsonError(path.Text() + ": " + e.what());
        }
    }

    // Reads a whole record; a root of null is refused, as the caller asked for a value.
    template <typename T>
    static T Deserialize(std::string_view text) {
        JsonValue json = Parse(text);
        if (json.is_null())
            throw JsonError("$: expected a value, found null");
        T value{};
        PopulateFrom(json, value);
        return value;
    }

    // Indented: two blanks per level, as the game-data files are written; compact otherwise.
    template <typename T>
    static std::string Serialize(const T& value, bool indented = true) {
        JsonTextWriter writer(indented);
        WriteValue(writer, value);
        return writer.Take();
    }
};

}  // namespace ZOR::Mobile::Json
