/*
 * Holds the old and new address with the PIN code, maps them to JSON keys, and checks them in
 * Validate. The result lists the messages in the order the properties are given, and an empty list
 * means that every rule passed.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// An e-mail address change as the account web API validates it.
struct UserChangeEmailAddressDTM {
    std::string CurrentEmailAddress;
    std::string NewEmailAddress;
    std::string PinCode;

    static auto JsonProperties() {
        using R = UserChangeEmailAddressDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("CurrentEmailAddress", &R::CurrentEmailAddress),
                          Member("NewEmailAddress", &R::NewEmailAddress),
                          Member("PinCode", &R::PinCode)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // Both addresses must be present and have one inner "@", so "a@b@c" gives the format
        // message. A blank address gives only its Required message, even where Email is listed
        // first. A PinCode of 16 characters fails MaxLength, whose text uses the property name
        // "PinCode", while Word gets the label "Pin Code".
        return ValidateProperties({{"CurrentEmailAddress",
                                    CurrentEmailAddress,
                                    {T::Email("Invalid email address format."),
                                     T::Required("Current email address is required.")}},
                                   {"NewEmailAddress",
                                    NewEmailAddress,
                                    {T::Required("New email address is required."),
                                     T::Email("Invalid email address format.")}},
                                   {"PinCode",
                                    PinCode,
                                    {T::MaxLength(15), T::Word("Pin Code"),
                                     T::Required("Current pin code is required.")}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
