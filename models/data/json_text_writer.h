#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZOR::Mobile::Json {

// Writes JSON text token by token, indented by two blanks per level or compact. Floating-point
// numbers always carry a fraction or an exponent ("0.0", "1.5", "1E+20"), integers never do, so
// a value written back reads as the same type.
class JsonTextWriter {
public:
    explicit JsonTextWriter(bool indented = true) : indented_(indented) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Signed(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    struct Level {
        bool isArray;
        int count;
    };

    void BeforeValue();
    void NewLine(std::size_t depth);
    void Raw(std::string_view text);
    void Quoted(std::string_view value);
    void Close(char closer);

    bool indented_;
    bool afterKey_ = false;
    std::vector<Level> levels_;
    std::string text_;
};

}  // namespace ZOR::Mobile::Json
