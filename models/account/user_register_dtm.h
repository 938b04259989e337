/*
 * Holds the registration fields, maps six of them to JSON keys and checks those six in Validate.
 * Password and PinCode each have a confirmation whose EqualTo rule views the first value, so this
 * object must stay alive and unchanged while the rules run. Messages come out property by
 * property, in the order listed in Validate.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The registration form as the account web API validates it.
struct UserRegisterDTM {
    std::string Username;
    std::string Password;
    std::string ConfirmPassword;
    std::string PinCode;
    std::string ConfirmPinCode;
    std::string EmailAddress;
    // Validate does not look at this flag either, so it stays false until code sets it.
    bool AccountVerified = false;  // not part of the JSON form

    static auto JsonProperties() {
        using R = UserRegisterDTM;
        using ZOR::Mobile::Json::Member;
        // A field added to the form needs an entry here for its JSON key and another in Validate
        // for its rules; neither list is derived from the other.
        return std::tuple{Member("Username", &R::Username),
                          Member("Password", &R::Password),
                          Member("ConfirmPassword", &R::ConfirmPassword),
                          Member("PinCode", &R::PinCode),
                          Member("ConfirmPinCode", &R::ConfirmPinCode),
                          Member("EmailAddress", &R::EmailAddress)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // Each confirmation repeats the length rule of its original, so Password "abc" with
        // ConfirmPassword "abc" gives two length messages and no mismatch. If ConfirmPassword is
        // blank, only its Required message appears and the comparison is skipped. EmailAddress may
        // have up to 120 characters.
        return ValidateProperties(
            {{"Username",
              Username,
              {T::Word("Username"), T::Required("Username is required."),
               T::Length(4, 11, "Username must be at least {2} and at max {1} characters long.")}},
             {"Password",
              Password,
              {T::Length(4, 11, "Password must be at least {2} and at max {1} characters long."),
               T::Word("Password"), T::Required("Password is required.")}},
             {"ConfirmPassword",
              ConfirmPassword,
              {T::Word("Confirm Password"), T::Required("Confirm Password is required."),
               T::EqualTo(Password, "Password and Confirm Password do not match."),
               T::Length(4, 11,
                         "Confirm Password must be at least {2} and at max {1} characters "
                         "long.")}},
             {"PinCode",
              PinCode,
              {T::Word("PinCode"), T::Required("Pin Code is required."),
               T::Length(4, 11, "Pin Code must be at least {2} and at max {1} characters long.")}},
             {"ConfirmPinCode",
              ConfirmPinCode,
              {T::Required("Confirm Pin Code is required."),
               T::EqualTo(PinCode, "Pin Code and Confirm Pin Code do not match."),
               T::Length(4, 11,
                         "Confirm Pin Code must be at least {2} and at max {1} characters "
                         "long."),
               T::Word("Confirm Pin Code")}},
             {"EmailAddress",
              EmailAddress,
              {T::Required("Email Address is required."), T::Email("Invalid Email Address format."),
               T::MaxLength(120)}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
