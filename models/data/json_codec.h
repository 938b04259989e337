#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "models/data/json_error.h"
#include "models/data/json_property.h"
#include "models/data/json_text_writer.h"

namespace ZOR::Mobile::Json {

using JsonValue = nlohmann::ordered_json;

// Where the reader is in the document, for error messages ("$.Characters[0].Level").
class JsonPath {
public:
    void PushKey(std::string_view key) { Push(".", key, ""); }
    void PushIndex(std::size_t index) { Push("[", std::to_string(index), "]"); }
    void Pop() { parts_.pop_back(); }
    std::string Text() const {
        std::string text = "$";
        for (const auto& part : parts_)
            text += part;
        return text;
    }

private:
    // Appended piece by piece: g++ 12 at -O3 warns falsely on a literal + string concatenation.
    void Push(std::string_view open, std::string_view middle, std::string_view close) {
        std::string part;
        part.reserve(open.size() + middle.size() + close.size());
        part.append(open).append(middle).append(close);
        parts_.push_back(std::move(part));
    }

    std::vector<std::string> parts_;
};

[[noreturn]] inline void Fail(const JsonPath& path, std::string_view what) {
    throw JsonError(path.Text() + ": " + std::string(what));
}

inline std::string TypeName(const JsonValue& value) {
    return value.type_name();
}

// Reads and writes one C++ type. Specialise for types that are neither numbers, texts, lists,
// optionals nor described records.
template <typename T, typename Enable = void>
struct JsonCodec;

template <typename T>
void ReadValue(const JsonValue& json, T& value, JsonPath& path) {
    JsonCodec<T>::Read(json, value, path);
}

template <typename T>
void WriteValue(JsonTextWriter& writer, const T& value) {
    JsonCodec<T>::Write(writer, value);
}

template <>
struct JsonCodec<bool> {
    static void Read(const JsonValue& json, bool& value, JsonPath& path) {
        if (!json.is_boolean())
            Fail(path, "expected true or false, found " + TypeName(json));
        value = json.get<bool>();
    }
    static void Write(JsonTextWriter& writer, bool value) { writer.Bool(value); }
};

template <typename Int>
std::string IntegerTypeName() {
    return std::string(std::is_signed_v<Int> ? "a signed " : "an unsigned ") +
           std::to_string(sizeof(Int) * 8) + "-bit integer";
}

// Whole numbers must fit the member's exact width; nothing is cut or wrapped.
template <typename Int>
struct JsonCodec<Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>>> {
    static void Read(const JsonValue& json, Int& value, JsonPath& path) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (!std::in_range<Int>(number)) {
                Fail(path, "the number " + std::to_string(number) + " does not fit " +
                               IntegerTypeName<Int>());
            }
            value = static_cast<Int>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            if (!std::in_range<Int>(number)) {
                Fail(path, "the number " + std::to_string(number) + " does not fit " +
                               IntegerTypeName<Int>());
            }
            value = static_cast<Int>(number);
        } else if (json.is_number_float()) {
            const double number = json.get<double>();
            constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
            constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
            // hi + 1 is exact for every width; the float must lie below it.
            if (!(number == std::trunc(number)) || number < lo || number >= hi + 1.0) {
                Fail(path, "the number " + json.dump() + " is not " + IntegerTypeName<Int>());
            }
            value = static_cast<Int>(number);
        } else {
            Fail(path, "expected " + IntegerTypeName<Int>() + ", found " + TypeName(json));
        }
    }
    static void Write(JsonTextWriter& writer, Int value) {
        if constexpr (std::is_signed_v<Int>) {
            writer.Signed(value);
        } else {
            writer.Unsigned(value);
        }
    }
};

template <typename Float>
struct JsonCodec<Float, std::enable_if_t<std::is_floating_point_v<Float>>> {
    static void Read(const JsonValue& json, Float& value, JsonPath& path) {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "NaN") {
                value = std::numeric_limits<Float>::quiet_NaN();
            } else if (text == "Infinity") {
                value = std::numeric_limits<Float>::infinity();
            } else if (text == "-Infinity") {
                value = -std::numeric_limits<Float>::infinity();
            } else {
                Fail(path, "expected a number, found the text " + json.dump());
            }
            return;
        }
        if (!json.is_number())
            Fail(path, "expected a number, found " + TypeName(json));
        const double number = json.get<double>();
        if constexpr (std::is_same_v<Float, float>) {
            if (std::isfinite(number) &&
                std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
                Fail(path, "the number " + json.dump() + " does not fit a 32-bit float");
            }
        }
        value = static_cast<Float>(number);
    }
    static void Write(JsonTextWriter& writer, Float value) {
        if constexpr (std::is_same_v<Float, float>) {
            writer.Float(value);
        } else {
            writer.Double(static_cast<double>(value));
        }
    }
};

// Enums travel as their underlying number, checked against the underlying width.
template <typename Enum>
struct JsonCodec<Enum, std::enable_if_t<std::is_enum_v<Enum>>> {
    using Under = std::underlying_type_t<Enum>;
    static void Read(const JsonValue& json, Enum& value, JsonPath& path) {
        Under number{};
        JsonCodec<Under>::Read(json, number, path);
        value = static_cast<Enum>(number);
    }
    static void Write(JsonTextWriter& writer, Enum value) {
        JsonCodec<Under>::Write(writer, static_cast<Under>(value));
    }
};

// A member of any JSON form keeps the value as it came.
template <>
struct JsonCodec<JsonValue> {
    static void Read(const JsonValue& json, JsonValue& value, JsonPath&) { value = json; }
    static void Write(JsonTextWriter& writer, const JsonValue& value) {
        if (value.is_object()) {
            writer.BeginObject();
            for (const auto& [key, element] : value.items()) {
                writer.Key(key);
                Write(writer, element);
            }
            writer.EndObject();
        } else if (value.is_array()) {
            writer.BeginArray();
            for (const auto& element : value)
                Write(writer, element);
            writer.EndArray();
        } else if (value.is_string()) {
            writer.String(value.get<std::string>());
        } else if (value.is_boolean()) {
            writer.Bool(value.get<bool>());
        } else if (value.is_number_unsigned()) {
            writer.Unsigned(value.get<std::uint64_t>());
        } else if (value.is_number_integer()) {
            writer.Signed(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            writer.Double(value.get<double>());
        } else {
            writer.Null();
        }
    }
};

// A null text reads as no text.
template <>
struct JsonCodec<std::string> {
    static void Read(const JsonValue& json, std::string& value, JsonPath& path) {
        if (json.is_null()) {
            value.clear();
        } else if (json.is_string()) {
            value = json.get<std::string>();
        } else {
            Fail(path, "expected a text, found " + TypeName(json));
        }
    }
    static void Write(JsonTextWriter& writer, const std::string& value) { writer.String(value); }
};

// A list read from JSON replaces the member's entries; null reads as an empty list.
template <typename T, typename A>
struct JsonCodec<std::vector<T, A>> {
    static void Read(const JsonValue& json, std::vector<T, A>& value, JsonPath& path) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_array())
            Fail(path, "expected an array, found " + TypeName(json));
        std::vector<T, A> result;
        result.reserve(json.size());
        std::size_t index = 0;
        for (const auto& element : json) {
            path.PushIndex(index++);
            T item{};
            ReadValue(element, item, path);
            result.push_back(std::move(item));
            path.Pop();
        }
        value = std::move(result);
    }
    static void Write(JsonTextWriter& writer, const std::vector<T, A>& value) {
        writer.BeginArray();
        for (const auto& item : value)
            WriteValue(writer, item);
        writer.EndArray();
    }
};

// An optional member keeps null and absent apart from an empty value: null reads as absent
// and absent is written as null.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonValue& json, std::optional<T>& value, JsonPath& path) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T item{};
        ReadValue(json, item, path);
        value = std::move(item);
    }
    static void Write(JsonTextWriter& writer, const std::optional<T>& value) {
        if (value) {
            WriteValue(writer, *value);
        } else {
            writer.Null();
        }
    }
};

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Described records: keys are matched to property names, an exact match first and then without
// regard to case; keys without a property are ignored and missing keys leave their members as
// they are. A later key for the same property wins. Null reads as a fresh default record.
template <DescribedRecord T>
struct JsonCodec<T, void> {
    static void Read(const JsonValue& json, T& value, JsonPath& path) {
        if (json.is_null()) {
            value = T{};
            return;
        }
        if (!json.is_object())
            Fail(path, "expected an object, found " + TypeName(json));
        const auto properties = JsonRecord<T>::Properties();
        for (const auto& [key, element] : json.items()) {
            bool done = ReadExact(properties, key, element, value, path);
            if (!done)
                ReadIgnoringCase(properties, key, element, value, path);
        }
    }

    static void Write(JsonTextWriter& writer, const T& value) {
        writer.BeginObject();
        std::apply(
            [&](const auto&... property) {
                ((writer.Key(property.Name), WriteValue(writer, property.Get(value))), ...);
            },
            JsonRecord<T>::Properties());
        writer.EndObject();
    }

private:
    template <typename Properties>
    static bool ReadMatching(const Properties& properties, const std::string& key,
                             const JsonValue& element, T& value, JsonPath& path, bool exact) {
        bool found = false;
        std::apply(
            [&](const auto&... property) {
                auto tryOne = [&](const auto& p) {
                    if (found)
                        return;
                    const bool match = exact ? p.Name == key : EqualsIgnoreCase(p.Name, key);
                    if (!match)
                        return;
                    found = true;
                    path.PushKey(key);
                    p.Update(value, [&](auto& member) { ReadValue(element, member, path); });
                    path.Pop();
                };
                (tryOne(property), ...);
            },
            properties);
        return found;
    }
    template <typename Properties>
    static bool ReadExact(const Properties& properties, const std::string& key,
                          const JsonValue& element, T& value, JsonPath& path) {
        return ReadMatching(properties, key, element, value, path, true);
    }
    template <typename Properties>
    static void ReadIgnoringCase(const Properties& properties, const std::string& key,
                                 const JsonValue& element, T& value, JsonPath& path) {
        ReadMatching(properties, key, element, value, path, false);
    }
};

}  // namespace ZOR::Mobile::Json
