/*
 * Holds a username and password, maps both to JSON keys and checks them in Validate before they
 * are used as a login.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The login form as the account web API validates it.
struct UserLoginDTM {
    std::string Username;
    std::string Password;

    static auto JsonProperties() {
        using R = UserLoginDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("Username", &R::Username), Member("Password", &R::Password)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // There is an upper limit but no lower one: 12 characters pass MaxLength and 13 fail. A
        // blank field reports only its Required message.
        return ValidateProperties(
            {{"Username",
              Username,
              {T::Required("Username is required."), T::Word("Username"), T::MaxLength(12)}},
             {"Password",
              Password,
              {T::Required("Password is required."), T::MaxLength(12), T::Word("Password")}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
