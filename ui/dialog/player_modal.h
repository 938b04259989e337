#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "net/player_modal_interface.h"
#include "ui/hud/game_connection.h"

namespace ui {

// The game-level modals: the rebirth prompt of the dead own player and the notices whose
// button quits the application. Persistent; the first copy wins.
class PlayerModal : public engine::Component, public net::IPlayerModal {
public:
    static inline engine::Ref<PlayerModal> instance;

    // From the moment the rebirth prompt is shown until its action has run (or, when another
    // dialog replaced it, until that dialog is hidden).
    bool showRebirthModal = false;
    std::shared_ptr<IGameConnection> connection = IGameConnection::Client();

    void Awake() override;
    void FixedUpdate() override;

    // The revive form of the dialog; its countdown ends in the rebirth request.
    void ShowRebirthModal();

    // The one-button notice over the blocker with the lost-connection text.
    void ShowDisconnectionModal() override;
    // The same notice with a message from outside, shown as plain text.
    void ShowGenericModal(const std::string& message);

private:
    void RequestRebirth();
    void ShowQuittingNotice(const std::string& markupText);
};

}  // namespace ui
