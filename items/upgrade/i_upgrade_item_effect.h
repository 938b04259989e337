#pragma once

#include "net/component_slot.h"

namespace items {

// The upgrade window's result captions until the upgrade issue brings them.
class IUpgradeItemEffect {
public:
    virtual ~IUpgradeItemEffect() = default;
    // Each shows its caption for 2 seconds.
    virtual void UpgradeSucess() = 0;
    virtual void UpgradeFail() = 0;

    static inline net::ComponentSlot<IUpgradeItemEffect> Instance;
};

}  // namespace items
