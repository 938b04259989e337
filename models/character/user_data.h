#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/enums/account_enums.h"
#include "models/items/item_info.h"
#include "models/shared/date_time.h"

namespace ZOR::Mobile::GameModels::DTM {

// An account as the server stores it.
struct UserData {
    std::string Id;
    std::string Username;
    Enumerators::UserRoleEnum UserRole = Enumerators::UserRoleEnum::Player;
    DateTime LastLoginDate = ZeroDateTime;
    std::optional<std::uint8_t> ServerGroupNum;
    std::optional<std::uint8_t> ServerNum;
    bool IsBlocked = false;
    DateTime BlockedDate = ZeroDateTime;
    std::uint8_t CharacterRemain = 0;
    DateTime PremiumDate = ZeroDateTime;
    DateTime ChatBlockDate = ZeroDateTime;
    std::int32_t PremiumPoints = 0;
    std::int64_t GameTime = 0;
    std::int32_t GamePoints = 0;
    bool EmailAddressConfirmed = false;
    std::string EmailAddress;
    std::string Firstname;
    std::string Lastname;
    std::vector<std::shared_ptr<Item::ItemInfo>> StorageItemsData;
    DateTime Storage2DateTime = ZeroDateTime;
    DateTime Storage3DateTime = ZeroDateTime;
    DateTime Storage4DateTime = ZeroDateTime;
    DateTime Storage5DateTime = ZeroDateTime;
    std::int64_t StorageMoney = 0;

    static auto JsonProperties() {
        using R = UserData;
        using Json::Member;
        return std::tuple{Member("Id", &R::Id),
                          Member("Username", &R::Username),
                          Member("UserRole", &R::UserRole),
                          Member("LastLoginDate", &R::LastLoginDate),
                          Member("ServerGroupNum", &R::ServerGroupNum),
                          Member("ServerNum", &R::ServerNum),
                          Member("IsBlocked", &R::IsBlocked),
                          Member("BlockedDate", &R::BlockedDate),
                          Member("CharacterRemain", &R::CharacterRemain),
                          Member("PremiumDate", &R::PremiumDate),
                          Member("ChatBlockDate", &R::ChatBlockDate),
                          Member("PremiumPoints", &R::PremiumPoints),
                          Member("GameTime", &R::GameTime),
                          Member("GamePoints", &R::GamePoints),
                          Member("EmailAddressConfirmed", &R::EmailAddressConfirmed),
                          Member("EmailAddress", &R::EmailAddress),
                          Member("Firstname", &R::Firstname),
                          Member("Lastname", &R::Lastname),
                          Member("StorageItemsData", &R::StorageItemsData),
                          Member("Storage2DateTime", &R::Storage2DateTime),
                          Member("Storage3DateTime", &R::Storage3DateTime),
                          Member("Storage4DateTime", &R::Storage4DateTime),
                          Member("Storage5DateTime", &R::Storage5DateTime),
                          Member("StorageMoney", &R::StorageMoney)};
    }
};

}  // namespace ZOR::Mobile::GameModels::DTM
