/*
 * Reports the locker's state from fields a test sets and counts or records the calls that would
 * change it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "items/locker/i_locker_storage_manager.h"

namespace doubles {

class RecordingLockerStorage : public engine::Component, public items::ILockerStorageManager {
public:
    bool open = false;
    std::uint8_t tab = 0;
    std::vector<std::int64_t> money;

    bool IsLockerOpen() const override { return open; }
    std::uint8_t tabIndex() const override { return tab; }
    // Amounts are kept in call order and not summed, so the last one is the latest.
    void SetStorageMoney(std::int64_t amount) override { money.push_back(amount); }
    int initializations = 0;
    void InitializeLockerStorage() override { ++initializations; }
};

}  // namespace doubles
