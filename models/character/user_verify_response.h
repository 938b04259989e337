#pragma once

#include <cstdint>
#include <tuple>
#include "models/character/char_data.h"
#include "models/character/user_data.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels::DTM {

// Answer to an account verification.
struct UserVerifyResponse {
    std::uint16_t ResponseCode = 0;
    bool Success = false;
    DTM::UserData UserData;
    DTM::CharData CharData;

    static auto JsonProperties() {
        using R = UserVerifyResponse;
        using Json::Member;
        return std::tuple{Member("ResponseCode", &R::ResponseCode), Member("Success", &R::Success),
                          Member("UserData", &R::UserData), Member("CharData", &R::CharData)};
    }
};

}  // namespace ZOR::Mobile::GameModels::DTM
