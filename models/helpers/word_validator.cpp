/*
 * Checks that UTF-8 text consists only of letters, decimal digits and underscores, with the
 * backtick also allowed outside strict mode. IsWord decides, and IsValid wraps the answer in a
 * result with a message.
 */
#include "models/helpers/word_validator.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <stdexcept>

namespace ZOR::Mobile::Attributes {

namespace {

// Letters are the general categories Lu, Ll, Lt, Lm and Lo; digits are Nd.
bool IsLetterOrDecimalDigit(UChar32 c) {
    switch (u_charType(c)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Empty text passes, as the loop never runs. "a`b" passes only when not strict, and "a b" never
// does.
bool WordValidator::IsWord(std::string_view text, bool strict) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
        return false;
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // Moves i past the whole code point and sets c negative for malformed UTF-8, which is then
        // refused.
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
        if (c == U'_' || (!strict && c == U'`'))
            continue;
        if (!IsLetterOrDecimalDigit(c))
            return false;
    }
    return true;
}

ValidationResult WordValidator::IsValid(std::optional<std::string_view> value,
                                        const ValidationContext& /*validationContext*/) {
    if (!value)
        throw std::invalid_argument("value");
    if (IsWord(*value, IsStrict))
        return ValidationResult::Success();
    // The message is stored in the validator too, and a later success does not clear it.
    SetErrorMessage(label_ + std::string(IsStrict ? StrictMessage : LenientMessage));
    return ValidationResult::Failure(ErrorMessage());
}

}  // namespace ZOR::Mobile::Attributes
