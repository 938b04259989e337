#pragma once

#include "net/component_slot.h"

namespace ui {

// The options panel's switches as the world reads them until the options issue brings it.
class IGameOption {
public:
    virtual ~IGameOption() = default;
    // "RefuseTrade".
    virtual bool refuseTrade() const = 0;

    static inline net::ComponentSlot<IGameOption> Instance;
};

}  // namespace ui
