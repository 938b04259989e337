#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/items/item_info.h"
#include "models/shared/date_time.h"

namespace ZOR::Mobile::GameModels::DTM {

// An account's state to save.
struct UserSaveDataRequest {
    std::string UserId;
    std::int64_t GameTime = 0;
    DateTime Storage2DateTime = ZeroDateTime;
    DateTime Storage3DateTime = ZeroDateTime;
    DateTime Storage4DateTime = ZeroDateTime;
    DateTime Storage5DateTime = ZeroDateTime;
    std::int64_t Money = 0;  // the locker gold
    std::vector<std::shared_ptr<Item::ItemInfo>> StorageItemsData;

    static auto JsonProperties() {
        using R = UserSaveDataRequest;
        using Json::Member;
        return std::tuple{Member("UserId", &R::UserId),
                          Member("GameTime", &R::GameTime),
                          Member("Storage2DateTime", &R::Storage2DateTime),
                          Member("Storage3DateTime", &R::Storage3DateTime),
                          Member("Storage4DateTime", &R::Storage4DateTime),
                          Member("Storage5DateTime", &R::Storage5DateTime),
                          Member("Money", &R::Money),
                          Member("StorageItemsData", &R::StorageItemsData)};
    }
};

}  // namespace ZOR::Mobile::GameModels::DTM
