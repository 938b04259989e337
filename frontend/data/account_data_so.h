#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"

namespace frontend {

// The account record. Its starting values come from the account data asset of the data folder
// (never from the persistent folder), so the administrator flag is off unless shipped on.
class AccountDataSO : public engine::DataAsset {
public:
    std::string _id;
    std::string email;
    std::string game_id;
    std::string accountName;
    std::string gender;
    bool is_email_verified = false;
    bool is_approved = false;
    bool is_admin = false;
    std::int32_t status = 0;
    std::int32_t group_id = 0;
    std::string active_macaddress;
    std::string active_token;
    std::int32_t game_status = 0;
    bool isCoach = false;

    const std::string& getId() const { return _id; }
    const std::string& getEmail() const { return email; }
    const std::string& getGameID() const { return game_id; }
    const std::string& getName() const { return accountName; }
    const std::string& getGender() const { return gender; }
    bool getEmailVerif() const { return is_email_verified; }
    bool getAccountApproval() const { return is_approved; }
    bool getAdminCredential() const { return is_admin; }
    std::int32_t getStatus() const { return status; }
    std::int32_t getGroupID() const { return group_id; }
    const std::string& getActiveMacAddress() const { return active_macaddress; }
    const std::string& getActiveToken() const { return active_token; }
    std::int32_t getGameStatus() const { return game_status; }
    bool getCoachCredential() const { return isCoach; }

    void SetAccountDataSO(std::string id, std::string mail, std::string gameId, std::string name,
                          std::string genderText, bool emailVerified, bool approved, bool admin,
                          std::int32_t statusValue, std::int32_t groupId, std::string macAddress,
                          std::string token, std::int32_t gameStatus, bool coach);
    void UpdateToken(std::string token) { active_token = std::move(token); }

    // The starting values, "_ZORClient/Data/Frontend/AccountData.json": an object with the
    // keys of JsonProperties below (each optional; missing ones stay empty, false or 0).
    // Throws std::runtime_error when the asset is missing or does not fit.
    static constexpr const char* Path = "_ZORClient/Data/Frontend/AccountData";
    static std::shared_ptr<AccountDataSO> Load();

    // The data file's form; the session token is never part of it.
    static auto JsonProperties() {
        using R = AccountDataSO;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("_id", &R::_id),
                          Member("email", &R::email),
                          Member("game_id", &R::game_id),
                          Member("accountName", &R::accountName),
                          Member("gender", &R::gender),
                          Member("is_email_verified", &R::is_email_verified),
                          Member("is_approved", &R::is_approved),
                          Member("is_admin", &R::is_admin),
                          Member("status", &R::status),
                          Member("group_id", &R::group_id),
                          Member("game_status", &R::game_status),
                          Member("isCoach", &R::isCoach)};
    }
};

}  // namespace frontend
