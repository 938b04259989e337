#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "net/player_modal_interface.h"

namespace ui {

// The game-level notices whose button quits the application. Persistent; the first copy wins.
class PlayerModal : public engine::Component, public net::IPlayerModal {
public:
    static inline engine::Ref<PlayerModal> instance;

    void Awake() override;

    // The one-button notice over the blocker with the lost-connection text.
    void ShowDisconnectionModal() override;
    // The same notice with a message from outside, shown as plain text.
    void ShowGenericModal(const std::string& message);

private:
    void ShowQuittingNotice(const std::string& markupText);
};

}  // namespace ui
