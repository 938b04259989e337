#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZOR::Mobile::GameEntitiesDTM {

// One declarative rule on a text property of an account record.
struct TextRule {
    enum class Kind { Required, Length, MaxLength, Email, EqualTo, Word };
    Kind kind;
    std::string message;      // Required, Length, Email, EqualTo; the label for Word
    std::size_t minimum = 0;  // Length
    std::size_t maximum = 0;  // Length, MaxLength
    std::string_view other;   // EqualTo: the other property's value
    bool strict = true;       // Word

    static TextRule Required(std::string message);
    // "{1}" in the message stands for the maximum, "{2}" for the minimum.
    static TextRule Length(std::size_t minimum, std::size_t maximum, std::string message);
    static TextRule MaxLength(std::size_t maximum);
    static TextRule Email(std::string message);
    static TextRule EqualTo(std::string_view other, std::string message);
    static TextRule Word(std::string label, bool strict = true);
};

// The rules of one property, in their declared order.
struct PropertyRules {
    std::string_view name;
    std::string_view value;
    std::vector<TextRule> rules;
};

// The messages of every rule that fails, property by property. A failing Required rule is
// the only message of its property; the other rules run only on a present value.
std::vector<std::string> ValidateProperties(const std::vector<PropertyRules>& properties);

}  // namespace ZOR::Mobile::GameEntitiesDTM
