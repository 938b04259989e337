#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/helpers/validation_attribute.h"

namespace ZOR::Mobile::Attributes {

// Accepts texts made only of Unicode letters, decimal digits and underscores (and, when not
// strict, grave accents); anything else fails with a message naming the field.
class WordValidator : public ValidationAttribute {
public:
    static constexpr std::string_view StrictMessage =
        ": Symbols are not allowed. Only use A-Z,0-9 and underscore.";
    static constexpr std::string_view LenientMessage =
        ": Symbols are not allowed. Only use A-Z,0-9, Grave accent (backtick) and underscore.";

    explicit WordValidator(std::string fieldLabel) : label_(std::move(fieldLabel)) {}

    bool IsStrict = true;

    const std::string& Label() const { return label_; }

    ValidationResult IsValid(std::optional<std::string_view> value,
                             const ValidationContext& validationContext) override;

    // The character test alone, on UTF-8 text; text that is not valid UTF-8 is refused.
    static bool IsWord(std::string_view text, bool strict);

private:
    std::string label_;
};

}  // namespace ZOR::Mobile::Attributes
