/*
 * Holds the four text fields of a password change, maps them to JSON keys and checks them in
 * Validate. The confirmation is compared with NewPassword through a view of that member, so the
 * rules must not outlive this object; here they are temporaries that end with the call.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// A password change as the account web API validates it.
struct UserChangePasswordDTM {
    std::string CurrentPassword;
    std::string NewPassword;
    std::string ConfirmPassword;
    std::string PinCode;

    static auto JsonProperties() {
        using R = UserChangePasswordDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{
            Member("CurrentPassword", &R::CurrentPassword), Member("NewPassword", &R::NewPassword),
            Member("ConfirmPassword", &R::ConfirmPassword), Member("PinCode", &R::PinCode)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // The order of the rules is the order of the messages, apart from Required, which comes
        // first. NewPassword "abcd" with ConfirmPassword "abc" gives the mismatch message and then
        // the length message; Word stands before both, so its message would precede them.
        // CurrentPassword has no length rule.
        return ValidateProperties(
            {{"CurrentPassword",
              CurrentPassword,
              {T::Required("Current Password is required."), T::Word("Current Password")}},
             {"NewPassword",
              NewPassword,
              {T::Required("New Password is required."),
               T::Length(4, 11,
                         "New Password must be at least {2} and at max {1} characters long."),
               T::Word("New Password")}},
             {"ConfirmPassword",
              ConfirmPassword,
              {T::Word("Confirm Password"), T::Required("Confirm Password is required."),
               T::EqualTo(NewPassword, "New password and confirm password do not match."),
               T::Length(4, 11,
                         "Confirm Password must be at least {2} and at max {1} characters "
                         "long.")}},
             {"PinCode", PinCode, {T::Word("Pin"), T::Required("Pin Code is required.")}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
