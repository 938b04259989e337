#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels::DTM {

// An account's play time to save.
struct UserSaveGameTimeRequest {
    std::string UserId;
    std::int64_t GameTime = 0;

    static auto JsonProperties() {
        using R = UserSaveGameTimeRequest;
        using Json::Member;
        return std::tuple{Member("UserId", &R::UserId), Member("GameTime", &R::GameTime)};
    }
};

}  // namespace ZOR::Mobile::GameModels::DTM
