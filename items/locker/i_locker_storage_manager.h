#pragma once

#include <cstdint>

#include "net/component_slot.h"

namespace items {

// The locker window as the containers, handlers and NPC talk dialog see it.
class ILockerStorageManager {
public:
    virtual ~ILockerStorageManager() = default;
    // Whether the `locker` panel is enabled.
    virtual bool IsLockerOpen() const = 0;
    // The open tab, 0 to 4.
    virtual std::uint8_t tabIndex() const = 0;
    virtual void SetStorageMoney(std::int64_t amount) = 0;
    // Requests the five tabs; the NPC talk dialog's locker choice.
    virtual void InitializeLockerStorage() = 0;

    static inline net::ComponentSlot<ILockerStorageManager> Instance;

    static bool LockerOpen() {
        const ILockerStorageManager* locker = Instance.get();
        return locker && locker->IsLockerOpen();
    }
    // The open tab while the window is open, else 0.
    static std::uint8_t OpenTab() {
        const ILockerStorageManager* locker = Instance.get();
        return locker && locker->IsLockerOpen() ? locker->tabIndex() : 0;
    }
};

}  // namespace items
