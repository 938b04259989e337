#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "models/account/characters_selection_dtm.h"
#include "models/data/json_property.h"

namespace frontend {

// Reply records of the account calls; keys match their members without regard to case.

struct Data {
    std::string accessToken;
    std::string refreshToken;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("accessToken", &Data::accessToken),
                          Member("refreshToken", &Data::refreshToken)};
    }
};

struct LoginResponse {
    bool success = false;
    Data data;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("success", &LoginResponse::success),
                          Member("data", &LoginResponse::data)};
    }
};

// The reply of registration, creation and deletion.
struct TextDataResponse {
    bool success = false;
    std::string data;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("success", &TextDataResponse::success),
                          Member("data", &TextDataResponse::data)};
    }
};
using RegisterResponse = TextDataResponse;
using CharacterCreationResponse = TextDataResponse;
using CharacterDeleteResponse = TextDataResponse;

struct CharSelectResponse {
    bool success = false;
    // Absent when the reply carries no list.
    std::optional<ZOR::Mobile::GameEntitiesDTM::CharactersSelectionDTM> data;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("success", &CharSelectResponse::success),
                          Member("data", &CharSelectResponse::data)};
    }
};

// The error reply of every call.
struct ResponseMessage {
    bool success = false;
    std::vector<std::string> error;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("success", &ResponseMessage::success),
                          Member("error", &ResponseMessage::error)};
    }
};

struct VerifyTokenResponse {
    std::string message;
    std::string newToken;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("message", &VerifyTokenResponse::message),
                          Member("newToken", &VerifyTokenResponse::newToken)};
    }
};

}  // namespace frontend
