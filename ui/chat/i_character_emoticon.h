#pragma once

#include <cstdint>
#include <string>

#include "net/component_slot.h"

namespace ui {

// The emote list as the avatars and the gesture handler see it until the chat issue brings it.
class ICharacterEmoticon {
public:
    virtual ~ICharacterEmoticon() = default;
    virtual bool IsValid(std::uint16_t id) const = 0;
    // The animator trigger of the emote list entry; empty for an entry the list lacks.
    virtual std::string AnimatorTrigger(std::uint16_t id) const = 0;

    static inline net::ComponentSlot<ICharacterEmoticon> Instance;
};

}  // namespace ui
