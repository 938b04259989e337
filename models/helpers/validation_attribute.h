#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZOR::Mobile::Attributes {

// What a validation is run on: the record's member and its shown name.
struct ValidationContext {
    std::string MemberName;
    std::string DisplayName;
};

// Success, or a failure carrying its message.
class ValidationResult {
public:
    static ValidationResult Success() { return ValidationResult(); }
    static ValidationResult Failure(std::string errorMessage) {
        ValidationResult result;
        result.errorMessage_ = std::move(errorMessage);
        return result;
    }

    bool IsSuccess() const { return !errorMessage_.has_value(); }
    const std::string& ErrorMessage() const {
        static const std::string none;
        return errorMessage_ ? *errorMessage_ : none;
    }

private:
    std::optional<std::string> errorMessage_;
};

// Base of the validation attributes attached to text properties of records.
class ValidationAttribute {
public:
    virtual ~ValidationAttribute() = default;

    // No value (std::nullopt) is refused with an argument error.
    virtual ValidationResult IsValid(std::optional<std::string_view> value,
                                     const ValidationContext& validationContext) = 0;

    const std::string& ErrorMessage() const { return errorMessage_; }
    void SetErrorMessage(std::string message) { errorMessage_ = std::move(message); }

protected:
    ValidationAttribute() = default;
    ValidationAttribute(const ValidationAttribute&) = default;
    ValidationAttribute& operator=(const ValidationAttribute&) = default;

private:
    std::string errorMessage_;
};

}  // namespace ZOR::Mobile::Attributes
