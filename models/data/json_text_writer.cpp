/*
 * Builds the JSON text by appending to one string, while a stack of open containers decides where
 * commas, line breaks and indentation go. Every value passes through BeforeValue, which uses up a
 * pending key, places an array element or starts the root; Key does the placing for object
 * members. Calls in an order that cannot give valid JSON throw JsonError. Closing all containers
 * before taking the text is up to the caller.
 */
#include "models/data/json_text_writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <system_error>

#include "models/data/json_error.h"

namespace ZOR::Mobile::Json {

namespace {

// Non-finite values have no JSON number form; they are written as the texts a reader of this
// layer accepts for floating-point members.
bool WriteNonFinite(double value, std::string& out) {
    if (std::isnan(value)) {
        // The quotes are part of the result, because callers append it as it stands, without
        // Quoted.
        out = "\"NaN\"";
        return true;
    }
    if (std::isinf(value)) {
        out = value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return true;
    }
    return false;
}

template <typename F>
std::string FormatFloating(F value) {
    std::string out;
    if (WriteNonFinite(static_cast<double>(value), out))
        return out;
    char buffer[64];
    // With no format argument this gives the shortest digits that read back as the same F: 0.1f
    // becomes 0.1, while widening it to double first would give 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        throw JsonError("A floating-point number could not be written.");
    out.assign(buffer, end);
    bool hasMark = false;
    for (char& c : out) {
        if (c == 'e')
            c = 'E';
        if (c == '.' || c == 'E')
            hasMark = true;
    }
    // 100.0 arrives here as 100 and gets its .0; 1e20 arrives as 1E+20 and already has its mark.
    if (!hasMark)
        out += ".0";
    return out;
}

}  // namespace

void JsonTextWriter::NewLine(std::size_t depth) {
    if (!indented_)
        return;
    text_ += '\n';
    text_.append(depth * 2, ' ');
}

void JsonTextWriter::Raw(std::string_view text) {
    text_ += text;
}

void JsonTextWriter::BeforeValue() {
    // Key has already written the comma and line break for this value.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        if (!text_.empty())
            throw JsonError("A JSON text holds one root value only.");
        return;
    }
    Level& level = levels_.back();
    if (!level.isArray)
        throw JsonError("A value inside an object needs a key.");
    if (level.count > 0)
        text_ += ',';
    NewLine(levels_.size());
    ++level.count;
}

void JsonTextWriter::Key(std::string_view name) {
    if (levels_.empty() || levels_.back().isArray || afterKey_) {
        throw JsonError("A key is only allowed inside an object.");
    }
    Level& level = levels_.back();
    if (level.count > 0)
        text_ += ',';
    NewLine(levels_.size());
    ++level.count;
    Quoted(name);
    text_ += indented_ ? ": " : ":";
    afterKey_ = true;
}

void JsonTextWriter::BeginObject() {
    // The parent's comma and indentation must be written before the new level is pushed.
    BeforeValue();
    text_ += '{';
    levels_.push_back({false, 0});
}

void JsonTextWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    levels_.push_back({true, 0});
}

void JsonTextWriter::Close(char closer) {
    if (levels_.empty() || afterKey_)
        throw JsonError("Unbalanced JSON text.");
    const bool hadMembers = levels_.back().count > 0;
    // Popping first puts the closer at the parent's depth. An empty container gets no line break
    // and stays {} or [].
    levels_.pop_back();
    if (hadMembers)
        NewLine(levels_.size());
    text_ += closer;
}

void JsonTextWriter::EndObject() {
    // An empty stack passes this test and is refused by Close.
    if (!levels_.empty() && levels_.back().isArray)
        throw JsonError("Unbalanced JSON text.");
    Close('}');
}

void JsonTextWriter::EndArray() {
    if (!levels_.empty() && !levels_.back().isArray)
        throw JsonError("Unbalanced JSON text.");
    Close(']');
}

void JsonTextWriter::Null() {
    BeforeValue();
    Raw("null");
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    Raw(value ? "true" : "false");
}

void JsonTextWriter::Signed(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonTextWriter::Float(float value) {
    BeforeValue();
    text_ += FormatFloating(value);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    text_ += FormatFloating(value);
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    Quoted(value);
}

void JsonTextWriter::Quoted(std::string_view value) {
    try {
        // dump adds quotes and escapes, and throws on invalid UTF-8.
        text_ += nlohmann::json(std::string(value)).dump();
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("A text is not valid UTF-8: ") + e.what());
    }
}

}  // namespace ZOR::Mobile::Json
