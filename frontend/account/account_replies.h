/*
 * Plain records into which the JSON replies of the account calls are read. Each record has a
 * static JsonProperties that pairs JSON keys with member pointers, and that list, not the struct
 * itself, tells the JSON code what there is. LoginResponse and PlayerData nest another record by
 * value, so Data and Body have to be defined before them. A new member needs both a declaration
 * and an entry in its record's list.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "models/account/characters_selection_dtm.h"
#include "models/data/date_time_json.h"
#include "models/data/json_property.h"
#include "models/shared/date_time.h"

namespace frontend {

// Reply records of the account calls; keys match their members without regard to case.

struct Data {
    std::string accessToken;
    std::string refreshToken;
    // Member pointers need no object, so the list can be had before a record exists. The return
    // type is deduced, which is why the body has to stay in the header, visible to code that calls
    // it.
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("accessToken", &Data::accessToken),
                          Member("refreshToken", &Data::refreshToken)};
    }
};

// data is held by value and so exists even when the login failed; read success before using the
// tokens.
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
    // The three names declared below are aliases of this one type. A change here alters all three
    // replies, and functions cannot be overloaded to tell them apart.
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

// Two separate things need checking here: success may be true while data is absent, and reading an
// empty optional through * or -> is undefined.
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
    // A list, which can be empty even when success is false, so check it before taking the first
    // entry.
    std::vector<std::string> error;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("success", &ResponseMessage::success),
                          Member("error", &ResponseMessage::error)};
    }
};

// Unlike the other top-level replies here it has no success member, so shared code that tests
// success cannot take this type.
struct VerifyTokenResponse {
    std::string message;
    std::string newToken;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("message", &VerifyTokenResponse::message),
                          Member("newToken", &VerifyTokenResponse::newToken)};
    }
};

// The account record of a reply nothing reads. Its "any value" members keep whatever JSON
// the server put there. It carries password and token fields: never logged.
struct Body {
    using DateTime = ZOR::Mobile::GameModels::DateTime;
    using AnyValue = ZOR::Mobile::Json::JsonValue;

    std::int32_t id = 0;
    std::string username;
    std::string normalizedUsername;
    // The password, PIN and token members all have entries in JsonProperties, so writing the whole
    // record out through that list would write them too.
    std::string password;
    std::string oldPassword;
    std::string pinCode;
    std::string oldPinCode;
    std::int32_t userRole = 0;
    std::int32_t loginState = 0;
    // The braces value-initialise the date, so it holds a defined value even if nothing is read
    // into it. The same goes for the other dates below.
    DateTime createdDate{};
    std::string refreshToken;
    DateTime refreshTokenExpiryTime{};
    DateTime lastLoginDate{};
    // The kind of value is not fixed by the type, so code that comes to use such a member must
    // check what it holds first.
    AnyValue serverGroupNum;
    AnyValue serverNum;
    bool isBlocked = false;
    DateTime blockedDate{};
    std::int32_t characterRemain = 0;
    DateTime premiumDate{};
    DateTime chatBlockDate{};
    std::int32_t premiumPoints = 0;
    std::int32_t gameTime = 0;
    std::int32_t gamePoints = 0;
    AnyValue registeredReferralCode;
    AnyValue referralCode;
    std::int32_t referralPoints = 0;
    bool emailAddressConfirmed = false;
    std::string emailAddress;
    std::string normalizedEmailAddress;
    AnyValue firstname;
    AnyValue lastname;
    AnyValue phoneNumber;
    std::int32_t userAge = 0;
    AnyValue secretAnswer;
    // The spelling with a double f, here and in the next member, is part of the JSON key. Keys
    // ignore case but not spelling, so the key must stay as the server sends it, although
    // registeredReferralCode above is written differently.
    bool hasRegisteredRefferalCode = false;
    bool hasRefferalCode = false;

    // Lists all 36 members in the order of their declaration, which makes a left-out one easy to
    // spot when the two are compared. R only shortens the member pointers.
    static auto JsonProperties() {
        using R = Body;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("id", &R::id),
                          Member("username", &R::username),
                          Member("normalizedUsername", &R::normalizedUsername),
                          Member("password", &R::password),
                          Member("oldPassword", &R::oldPassword),
                          Member("pinCode", &R::pinCode),
                          Member("oldPinCode", &R::oldPinCode),
                          Member("userRole", &R::userRole),
                          Member("loginState", &R::loginState),
                          Member("createdDate", &R::createdDate),
                          Member("refreshToken", &R::refreshToken),
                          Member("refreshTokenExpiryTime", &R::refreshTokenExpiryTime),
                          Member("lastLoginDate", &R::lastLoginDate),
                          Member("serverGroupNum", &R::serverGroupNum),
                          Member("serverNum", &R::serverNum),
                          Member("isBlocked", &R::isBlocked),
                          Member("blockedDate", &R::blockedDate),
                          Member("characterRemain", &R::characterRemain),
                          Member("premiumDate", &R::premiumDate),
                          Member("chatBlockDate", &R::chatBlockDate),
                          Member("premiumPoints", &R::premiumPoints),
                          Member("gameTime", &R::gameTime),
                          Member("gamePoints", &R::gamePoints),
                          Member("registeredReferralCode", &R::registeredReferralCode),
                          Member("referralCode", &R::referralCode),
                          Member("referralPoints", &R::referralPoints),
                          Member("emailAddressConfirmed", &R::emailAddressConfirmed),
                          Member("emailAddress", &R::emailAddress),
                          Member("normalizedEmailAddress", &R::normalizedEmailAddress),
                          Member("firstname", &R::firstname),
                          Member("lastname", &R::lastname),
                          Member("phoneNumber", &R::phoneNumber),
                          Member("userAge", &R::userAge),
                          Member("secretAnswer", &R::secretAnswer),
                          Member("hasRegisteredRefferalCode", &R::hasRegisteredRefferalCode),
                          Member("hasRefferalCode", &R::hasRefferalCode)};
    }
};

// The nested record sits under the key "body", where the login and character replies use "data".
struct PlayerData {
    bool success = false;
    Body body;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("success", &PlayerData::success),
                          Member("body", &PlayerData::body)};
    }
};

}  // namespace frontend
