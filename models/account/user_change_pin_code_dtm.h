/*
 * Holds the current, new and repeated PIN code with the account password, maps them to JSON keys
 * and checks them in Validate. Each property is judged on its own except ConfirmPinCode, whose
 * EqualTo rule views NewPinCode and so needs this object alive and unchanged during the call.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// A PIN code change as the account web API validates it.
struct UserChangePinCodeDTM {
    std::string CurrentPinCode;
    std::string NewPinCode;
    std::string ConfirmPinCode;
    std::string CurrentPassword;

    static auto JsonProperties() {
        using R = UserChangePinCodeDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("CurrentPinCode", &R::CurrentPinCode),
                          Member("NewPinCode", &R::NewPinCode),
                          Member("ConfirmPinCode", &R::ConfirmPinCode),
                          Member("CurrentPassword", &R::CurrentPassword)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // NewPinCode and ConfirmPinCode both carry the 4 to 11 limit, so one short value can be
        // reported twice: "123" in both fields passes EqualTo but gives a length message for each.
        // CurrentPinCode and CurrentPassword are checked only for presence and by Word.
        return ValidateProperties(
            {{"CurrentPinCode",
              CurrentPinCode,
              {T::Word("Current Pin Code"), T::Required("Current pin code is required.")}},
             {"NewPinCode",
              NewPinCode,
              {T::Word("New Pin Code"), T::Required("New pin code is required."),
               T::Length(4, 11,
                         "New pin code must be at least {2} and at max {1} characters long.")}},
             {"ConfirmPinCode",
              ConfirmPinCode,
              {T::EqualTo(NewPinCode, "New pin code and confirm pin code do not match."),
               T::Length(4, 11,
                         "Confirm pin code must be at least {2} and at max {1} characters "
                         "long."),
               T::Required("Confirm pin code is required."), T::Word("Confirm Pin Code")}},
             {"CurrentPassword",
              CurrentPassword,
              {T::Required("Current Password is required."), T::Word("Current Password")}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
