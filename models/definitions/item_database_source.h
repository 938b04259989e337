#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"
#include "models/definitions/item_database_object.h"
#include "models/definitions/item_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The item definitions as the data folder holds them; the lookup's database is made from it.
struct ItemDatabaseSource : engine::DataAsset {
    static constexpr const char* Path = "_ZORClient/Database/ItemDatabase";

    std::vector<std::shared_ptr<ItemObject>> ItemObjects;

    static auto JsonProperties() {
        return std::tuple{Json::Member("ItemObjects", &ItemDatabaseSource::ItemObjects)};
    }
    std::shared_ptr<ItemDatabaseObject> ToDatabase() const {
        auto database = std::make_shared<ItemDatabaseObject>();
        database->ItemObjects = ItemObjects;
        return database;
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
