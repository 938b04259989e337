#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "models/data/json_codec.h"
#include "models/data/shared_records_json.h"

namespace ZOR::Mobile::Json {

// The game-data JSON reader and writer: one description per record (JsonRecord) serves both.
class JsonSerializer {
public:
    // A failure names the line and column only: the text may carry a secret.
    static JsonValue Parse(std::string_view text) {
        try {
            return JsonValue::parse(text.begin(), text.end());
        } catch (const nlohmann::json::parse_error& e) {
            throw JsonError(NotValidMessage(text, e.byte));
        } catch (const nlohmann::json::exception&) {
            throw JsonError("The text is not valid JSON.");
        }
    }

    // "The text is not valid JSON at line L, column C." for the 1-based byte position.
    static std::string NotValidMessage(std::string_view text, std::size_t byte) {
        std::size_t line = 1;
        std::size_t column = 1;
        const std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "The text is not valid JSON at line " + std::to_string(line) + ", column " +
               std::to_string(column) + ".";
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
