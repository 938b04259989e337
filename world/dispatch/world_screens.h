#pragma once

#include <string>

#include "net/component_slot.h"

namespace world {

// What the world's handlers show outside the world until the character screen and the shared
// dialog are wired: the character screen's status message and busy indicator, and the quit
// dialog of a disconnection.
class IWorldScreens {
public:
    virtual ~IWorldScreens() = default;
    // Writes the text into the screen's message label, hides the busy indicator and shows the
    // label's panel.
    virtual void FetchResponseStatus(const std::string& text) = 0;
    virtual void HideBusyIndicator() = 0;
    // The one-button dialog whose button quits the application.
    virtual void ShowDisconnectDialog() = 0;

    static inline net::ComponentSlot<IWorldScreens> Instance;
};

}  // namespace world
