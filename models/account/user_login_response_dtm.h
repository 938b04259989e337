/*
 * Holds the two tokens, maps them to JSON keys and checks in Validate that neither is blank.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The tokens of a successful login.
struct UserLoginResponseDTM {
    std::string AccessToken;
    std::string RefreshToken;

    // Declaring the two-argument constructor removes the implicit default one, so it is asked for
    // here to let an empty object be made and filled later.
    UserLoginResponseDTM() = default;
    UserLoginResponseDTM(std::string accessToken, std::string refreshToken)
        : AccessToken(std::move(accessToken)), RefreshToken(std::move(refreshToken)) {}

    static auto JsonProperties() {
        using R = UserLoginResponseDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("AccessToken", &R::AccessToken),
                          Member("RefreshToken", &R::RefreshToken)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // A token made only of spaces counts as blank and fails, just as an empty one does.
        return ValidateProperties(
            {{"AccessToken", AccessToken, {T::Required("The AccessToken field is required.")}},
             {"RefreshToken", RefreshToken, {T::Required("The RefreshToken field is required.")}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
