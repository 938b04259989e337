/*
 * Runs the declared rules of the account records and collects the messages of those that fail. The
 * TextRule factories build the rules, ValidateProperties walks them property by property, and
 * Check decides a single rule, returning a message on failure and nothing on success. No state is
 * kept between calls.
 */
#include "models/account/validation_rules.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "models/helpers/word_validator.h"

namespace ZOR::Mobile::GameEntitiesDTM {

namespace {

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // is not expanded again. The placeholder must not be empty, or the loop would never end.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t CharacterCount(std::string_view text) {
    // "é" is the bytes C3 A9 in UTF-8; A9 masked with C0 gives 80 and is skipped, so the count is
    // 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Empty text is blank too, since all_of is true for an empty range. The cast matters because
// isspace is undefined for negative char values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// One "@", neither first nor last.
bool LooksLikeEmail(std::string_view text) {
    const auto at = text.find('@');
    // "a@b" passes, while "@b", "a@" and "a@b@c" fail.
    return at != std::string_view::npos && at != 0 && at + 1 != text.size() &&
           text.find('@', at + 1) == std::string_view::npos;
}

std::optional<std::string> Check(const TextRule& rule, std::string_view name,
                                 std::string_view value) {
    using Kind = TextRule::Kind;
    switch (rule.kind) {
        case Kind::Required:
            return IsBlank(value) ? std::optional(rule.message) : std::nullopt;
        case Kind::Length: {
            const auto n = CharacterCount(value);
            // Both limits are inclusive: with 4 and 11, both 4 and 11 characters pass.
            if (n >= rule.minimum && n <= rule.maximum)
                return std::nullopt;
            std::string text = ReplaceAll(rule.message, "{0}", name);
            text = ReplaceAll(std::move(text), "{1}", std::to_string(rule.maximum));
            return ReplaceAll(std::move(text), "{2}", std::to_string(rule.minimum));
        }
        case Kind::MaxLength:
            if (CharacterCount(value) <= rule.maximum)
                return std::nullopt;
            // This text is fixed and names the property; the rule's own message is empty for this
            // kind.
            return "The field " + std::string(name) +
                   " must be a string or array type with a maximum length of '" +
                   std::to_string(rule.maximum) + "'.";
        case Kind::Email:
            return LooksLikeEmail(value) ? std::nullopt : std::optional(rule.message);
        case Kind::EqualTo:
            // An exact byte comparison, so case and spaces count.
            return value == rule.other ? std::nullopt : std::optional(rule.message);
        case Kind::Word: {
            // For this kind the message field holds the label, not an error text; the text comes
            // from the validator's result.
            Attributes::WordValidator validator(rule.message);
            validator.IsStrict = rule.strict;
            auto result = validator.IsValid(value, {std::string(name), std::string(name)});
            return result.IsSuccess() ? std::nullopt : std::optional(result.ErrorMessage());
        }
    }
    return std::nullopt;
}

}  // namespace

TextRule TextRule::Required(std::string message) {
    return {Kind::Required, std::move(message), 0, 0, {}, true};
}
TextRule TextRule::Length(std::size_t minimum, std::size_t maximum, std::string message) {
    return {Kind::Length, std::move(message), minimum, maximum, {}, true};
}
TextRule TextRule::MaxLength(std::size_t maximum) {
    return {Kind::MaxLength, {}, 0, maximum, {}, true};
}
TextRule TextRule::Email(std::string message) {
    return {Kind::Email, std::move(message), 0, 0, {}, true};
}
// Only a view is stored, so the compared string must outlive the rule.
TextRule TextRule::EqualTo(std::string_view other, std::string message) {
    return {Kind::EqualTo, std::move(message), 0, 0, other, true};
}
TextRule TextRule::Word(std::string label, bool strict) {
    return {Kind::Word, std::move(label), 0, 0, {}, strict};
}

std::vector<std::string> ValidateProperties(const std::vector<PropertyRules>& properties) {
    std::vector<std::string> messages;
    for (const auto& property : properties) {
        // Required is looked up wherever it stands in the list, so that it can decide whether the
        // others run.
        const auto required =
            std::find_if(property.rules.begin(), property.rules.end(),
                         [](const TextRule& r) { return r.kind == TextRule::Kind::Required; });
        if (required != property.rules.end()) {
            if (auto failed = Check(*required, property.name, property.value)) {
                messages.push_back(std::move(*failed));
                continue;
            }
        }
        for (const auto& rule : property.rules) {
            // It has already passed at this point and must not be checked twice.
            if (rule.kind == TextRule::Kind::Required)
                continue;
            if (auto failed = Check(rule, property.name, property.value))
                messages.push_back(std::move(*failed));
        }
    }
    return messages;
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
