/*
 * Logs a grinding registration by slot index, source first, so slots 3 and 7 give
 * "GrindingRegisterItem 3 7"; the slots themselves are not changed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "items/upgrade/i_item_upgrade_manager.h"

namespace doubles {

class RecordingItemUpgradeManager : public engine::Component, public items::IItemUpgradeManager {
public:
    std::vector<std::string> calls;
    void GrindingRegisterItem(items::InventorySlot& source, items::InventorySlot& target) override {
        calls.push_back("GrindingRegisterItem " + std::to_string(source.index) + " " +
                        std::to_string(target.index));
    }
};

}  // namespace doubles
