/*
 * Holds the reset token, the address and the new password with its confirmation, maps them to JSON
 * keys and checks them in Validate. ConfirmPassword is compared with a view of NewPassword, so the
 * rules are valid only while this object lives.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// A password reset as the account web API validates it.
struct UserResetPasswordDTM {
    std::string Token;
    std::string EmailAddress;
    std::string NewPassword;
    std::string ConfirmPassword;

    static auto JsonProperties() {
        using R = UserResetPasswordDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("Token", &R::Token), Member("EmailAddress", &R::EmailAddress),
                          Member("NewPassword", &R::NewPassword),
                          Member("ConfirmPassword", &R::ConfirmPassword)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // Token and EmailAddress may each have up to 250 characters. NewPassword "secret1" with
        // ConfirmPassword "secret2" passes both length checks, as each has 7 characters, and then
        // gives the mismatch message. The comparison is the last rule of its property, so its
        // message follows those of Length and Word.
        return ValidateProperties(
            {{"Token", Token, {T::Required("Token is required."), T::MaxLength(250)}},
             {"EmailAddress",
              EmailAddress,
              {T::Required("Email Address is required."), T::MaxLength(250)}},
             {"NewPassword",
              NewPassword,
              {T::Length(4, 11,
                         "New Password must be at least {2} and at max {1} characters long."),
               T::Required("New Password is required."), T::Word("New Password")}},
             {"ConfirmPassword",
              ConfirmPassword,
              {T::Length(4, 11,
                         "Confirm Password must be at least {2} and at max {1} characters "
                         "long."),
               T::Word("Confirm Password"), T::Required("Confirm Password is required."),
               T::EqualTo(NewPassword, "New password and confirm password do not match.")}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
