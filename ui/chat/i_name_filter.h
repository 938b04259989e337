#pragma once

#include <string>

#include "net/component_slot.h"

namespace ui {

// The word filter's name check as character creation sees it until the chat issue brings
// `ZorFilter`.
class INameFilter {
public:
    virtual ~INameFilter() = default;
    // True when the name is allowed.
    virtual bool FilterIGN(const std::string& name) const = 0;

    static inline net::ComponentSlot<INameFilter> Instance;
};

}  // namespace ui
