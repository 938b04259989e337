#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/component_slot.h"

namespace ui {

// The chat display as the world sees it until the chat issue brings the real one. Lines are
// rich text; the caller has escaped whatever came from other players.
class IHeadChatDisplay {
public:
    virtual ~IHeadChatDisplay() = default;
    // Chat log line and a speech bubble over the unit with that id (none for 0xFFFF).
    virtual void ChatDisplay(std::uint16_t id, const std::string& bubble, const std::string& line,
                             std::string_view colour) = 0;
    // Chat log only.
    virtual void DisplayChatMessage(const std::string& line, std::string_view colour) = 0;

    static inline net::ComponentSlot<IHeadChatDisplay> Instance;
};

}  // namespace ui
