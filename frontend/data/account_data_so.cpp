/*
 * Fills the account record, either from its JSON asset or from values the caller hands over.
 */
#include "frontend/data/account_data_so.h"

#include "models/assets/json_asset_loader.h"

namespace frontend {

std::shared_ptr<AccountDataSO> AccountDataSO::Load() {
    return ZOR::Mobile::GameModels::JsonAssetLoader::Load<AccountDataSO>(Path);
}

// Overwrites all fourteen fields, so nothing of an earlier account survives the call. The three
// flags in a row and the neighbouring numbers share types, so swapped arguments still compile:
// keep the order e-mail verified, approved, admin.
void AccountDataSO::SetAccountDataSO(std::string id, std::string mail, std::string gameId,
                                     std::string name, std::string genderText, bool emailVerified,
                                     bool approved, bool admin, std::int32_t statusValue,
                                     std::int32_t groupId, std::string macAddress,
                                     std::string token, std::int32_t gameStatus, bool coach) {
    _id = std::move(id);
    email = std::move(mail);
    game_id = std::move(gameId);
    accountName = std::move(name);
    gender = std::move(genderText);
    is_email_verified = emailVerified;
    is_approved = approved;
    is_admin = admin;
    status = statusValue;
    group_id = groupId;
    active_macaddress = std::move(macAddress);
    active_token = std::move(token);
    game_status = gameStatus;
    isCoach = coach;
}

}  // namespace frontend
