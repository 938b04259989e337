#pragma once

#include <string>
#include <tuple>
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels::DTM {

// Account verification before entering with a character.
struct UserVerifyRequest {
    std::string UserId;
    std::string Password;
    std::string CharId;

    static auto JsonProperties() {
        using R = UserVerifyRequest;
        using Json::Member;
        return std::tuple{Member("UserId", &R::UserId), Member("Password", &R::Password),
                          Member("CharId", &R::CharId)};
    }
};

}  // namespace ZOR::Mobile::GameModels::DTM
