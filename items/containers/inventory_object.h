#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "items/containers/interface_type.h"
#include "models/definitions/entity_item.h"

namespace items {

// One slot's content.
struct InventorySlot {
    ZOR::Mobile::GameEntitiesDTM::Item item;
    std::int32_t amount = 0;
    std::int32_t index = 0;
    std::uint8_t referenceIndex = 255;  // 255: none
};

struct Inventory {
    static constexpr std::size_t DefaultSlots = 24;
    std::vector<InventorySlot> Slots = std::vector<InventorySlot>(DefaultSlots);
};

// One item container's data asset: its number, its save path and its slots.
class InventoryObject : public engine::DataAsset {
public:
    std::string savePath;
    InterfaceType type = InterfaceType::Inventory;
    Inventory Container;

    std::vector<InventorySlot>& GetSlots() { return Container.Slots; }

    // Every slot empty with amount 0 and its position as index; raises no slot event.
    void Clear();
};

}  // namespace items
