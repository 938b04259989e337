/*
 * Describes the JSON bodies of the account requests as plain structs. Each has a static function
 * returning a tuple that pairs JSON keys with member pointers, so generic code can walk the fields
 * without knowing the struct. A new member is left out of the JSON until it is added to that tuple
 * too. The keys are what the other side reads, so a member may be renamed freely but its key may
 * not.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "models/data/json_property.h"

namespace frontend {

// The JSON bodies the account calls send. Those holding a password, a PIN code or a token
// are built only where a request sends them and are never logged.

struct RequestLoginBody {
    std::string username;
    std::string password;
    static auto JsonProperties() {
        using R = RequestLoginBody;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("username", &R::username), Member("password", &R::password)};
    }
};

// The confirmation entries travel as separate values beside the originals, not merged with them.
struct RequestRegisterBody {
    std::string username;
    std::string password;
    std::string confirmPassword;
    std::string pincode;
    std::string confirmPincode;
    std::string emailAddress;
    static auto JsonProperties() {
        using R = RequestRegisterBody;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("username", &R::username),
                          Member("password", &R::password),
                          Member("confirmPassword", &R::confirmPassword),
                          Member("pincode", &R::pincode),
                          Member("confirmPincode", &R::confirmPincode),
                          Member("emailAddress", &R::emailAddress)};
    }
};

struct RequestCreateCharacterBody {
    std::string name;
    // The underscore is there because class is a C++ keyword; the key sent is plain "class". The
    // numbers start at zero, so a body with nothing chosen still holds defined values.
    std::int32_t class_ = 0;
    std::int32_t school = 0;
    std::int32_t hairType = 0;
    std::int32_t hairColorType = 0;
    std::int32_t faceType = 0;
    static auto JsonProperties() {
        using R = RequestCreateCharacterBody;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("name", &R::name),
                          Member("class", &R::class_),
                          Member("school", &R::school),
                          Member("hairType", &R::hairType),
                          Member("hairColorType", &R::hairColorType),
                          Member("faceType", &R::faceType)};
    }
};

struct RequestDeleteCharacterBody {
    std::string id;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("id", &RequestDeleteCharacterBody::id)};
    }
};

struct RequestTokenBody {
    std::string active_token;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("active_token", &RequestTokenBody::active_token)};
    }
};

// Bodies of calls the client does not make.
struct RequestLogoutBody {
    std::string game_id;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("game_id", &RequestLogoutBody::game_id)};
    }
};

struct RequestInventoryBody {
    std::string username;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("username", &RequestInventoryBody::username)};
    }
};

}  // namespace frontend
