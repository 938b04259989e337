#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/definitions/item_object.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// All item definitions of the game, as the editor lists them.
class ItemDatabaseObject {
public:
    // Right- and left-hand wearing files of a catalogue entry.
    struct ItemWearingFiles {
        std::vector<std::string> Right;
        std::vector<std::string> Left;
    };

    // A plain catalogue entry.
    class Item {
    public:
        std::string Name;
        std::int32_t ItemLevel = 0;
        std::int32_t ItemType = 0;
        double BuyPrice = 0.0;
        double SellPrice = 0.0;
        std::int32_t InvenSizeX = 0;
        std::int32_t InvenSizeY = 0;
        std::int32_t InvenIconX = 0;
        std::int32_t InvenIconY = 0;
        std::string IconSource;
        std::string IconFieldSource;
        std::vector<std::int32_t> Id;
        std::string Description;
        ItemWearingFiles WearingFiles;

        // The cached key when set and not blank; otherwise made once from the first Id entry
        // (as an unsigned 16-bit main half, sub half 0) as "{main}{sub}" and cached.
        const std::string& GetKey();

    private:
        std::string key_;
        GameModels::SNativeID id_;
    };

    struct ItemList {
        std::vector<Item> Items;
    };

    std::vector<std::shared_ptr<ItemObject>> ItemObjects;
    ItemList myItemList;

    // The definitions as a list: built from ItemObjects on first use and again whenever the
    // cached list is found empty; once built it is returned unchanged.
    const std::vector<std::shared_ptr<ItemObject>>& GetItemObjectsList();

private:
    std::vector<std::shared_ptr<ItemObject>> itemObjectsList_;
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
