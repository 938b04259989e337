#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "models/data/json_property.h"
#include "models/items/item_info.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameEntitiesDTM {

class ItemObject;

// The content of one container slot: a definition id, the server's instance and two refine
// levels. 65535 in either half means empty. The instance is shared with the character record
// that holds it, so a change of its TurnNum is seen through every holder.
class Item {
public:
    static constexpr std::int32_t EmptyHalf = 65535;

    std::int32_t mainId = EmptyHalf;
    std::int32_t subId = EmptyHalf;
    std::shared_ptr<GameModels::Item::ItemInfo> ItemInfo;
    std::int32_t attackRefine = 0;
    std::int32_t defenseRefine = 0;

    // Empty, holding a fresh default instance.
    Item();
    // The definition's identifier; no instance.
    explicit Item(const ItemObject& itemObject);
    // Holds that very instance (none for a null one) and takes its identifier.
    explicit Item(std::shared_ptr<GameModels::Item::ItemInfo> itemInfo);

    bool IsEqual(const GameModels::SNativeID& sNativeID) const {
        return mainId == sNativeID.MainId && subId == sNativeID.SubId;
    }
    bool IsNotEqual(const GameModels::SNativeID& sNativeID) const { return !IsEqual(sNativeID); }
    bool IsValidItem() const { return mainId != EmptyHalf && subId != EmptyHalf; }

    static auto JsonProperties() {
        using R = Item;
        using Json::Member;
        return std::tuple{Member("mainId", &R::mainId), Member("subId", &R::subId),
                          Member("ItemInfo", &R::ItemInfo),
                          Member("attackRefine", &R::attackRefine),
                          Member("defenseRefine", &R::defenseRefine)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
