#pragma once

#include <vector>

#include "engine/core/component.h"
#include "items/containers/i_player_items.h"

namespace doubles {

// The own player's gold and equipment slots as a test sets them.
class RecordingPlayerItems : public engine::Component, public items::IPlayerItems {
public:
    std::int64_t gold = 0;
    std::vector<items::EquipmentSlotView> equipment = std::vector<items::EquipmentSlotView>(7);

    std::int64_t GetMoney() const override { return gold; }
    std::size_t EquipmentSlotCount() const override { return equipment.size(); }
    items::EquipmentSlotView EquipmentSlot(std::size_t index) const override {
        return equipment.at(index);
    }
};

}  // namespace doubles
