/*
 * Offers rebirth to the dead local player and shows notices that end the application. FixedUpdate
 * polls for death and raises showRebirthModal while the prompt is pending, so it is opened once
 * and not at every step. The flag drops when rebirth is requested, when the dialog ends or when
 * the prompt could not be shown, and polling then starts over. Both notices go through
 * ShowQuittingNotice, whose button quits.
 */
#include "ui/dialog/player_modal.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/markup.h"
#include "items/panels/gui_xml.h"
#include "items/trade/i_trade_manager.h"
#include "models/enums/actor_enums.h"
#include "protocol/messages/requests/world_requests.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/hud/gui_text.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/actors/i_local_player.h"

namespace ui {

namespace {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::ActStateEnums;

world::ILocalPlayer* OwnPlayer() {
    UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    return hub ? hub->LocalPlayer() : nullptr;
}

}  // namespace

void PlayerModal::Awake() {
    // The first modal stays across scenes; one that comes with a later scene destroys its object
    // and publishes nothing.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    net::IPlayerModal::instance.Set(this);
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void PlayerModal::FixedUpdate() {
    if (instance.get() != this || showRebirthModal)
        return;
    world::ILocalPlayer* player = OwnPlayer();
    if (!player || !player->IsDie())
        return;
    // Never over a dialog that is up: the prompt waits until it is gone.
    GenericDialogBox* dialog = GenericDialogBox::Instance.get();
    if (!dialog || dialog->IsShown())
        return;
    showRebirthModal = true;
    ShowRebirthModal();
}

void PlayerModal::ShowRebirthModal() {
    world::ILocalPlayer* player = OwnPlayer();
    GenericDialogBox* dialog = GenericDialogBox::Instance.get();
    // The player can count as dead before the action is GLAT_DIE. Dropping the flag then lets a
    // later step try again.
    if (!player || !dialog || player->GetAction() != ActionEnums::GLAT_DIE || !player->IsDie()) {
        showRebirthModal = false;
        return;
    }
    const auto* texts = items::GuiXML::instance.get();
    // The dialog keeps these callbacks and may run them seconds later, so they hold a Ref and
    // check it instead of using this directly.
    engine::Ref<PlayerModal> self(this);
    dialog->ShowReviveDialog(
        GuiText(texts ? &texts->REBIRTH_DIALOGUE_TEXT : nullptr),
        GuiText(texts ? &texts->MODAL_BUTTON : nullptr, 5), false,
        [self] {
            if (PlayerModal* modal = self.get())
                modal->RequestRebirth();
        },
        // A dialog that replaced the prompt has been hidden: offer it again while still dead.
        [self] {
            if (PlayerModal* modal = self.get())
                modal->showRebirthModal = false;
        });
}

void PlayerModal::RequestRebirth() {
    if (world::ILocalPlayer* player = OwnPlayer())
        player->SetState(ActStateEnums::EM_ACT_DIE);
    connection->SendMessage(ZOR::Mobile::Server::Shared::Models::Requests::RebirthRequest{});
    // If the player is still dead after the dialog has been hidden, FixedUpdate can offer the
    // prompt again.
    showRebirthModal = false;
    UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    if (hub && hub->IsTradeOpen()) {
        // The window is closed even when no trade manager is there to cancel the trade.
        if (items::ITradeManager* trade = items::ITradeManager::Instance.get())
            trade->CancelTrade();
        hub->CloseTradeWindow();
    }
}

void PlayerModal::ShowDisconnectionModal() {
    const auto* texts = items::GuiXML::instance.get();
    ShowQuittingNotice(GuiText(texts ? &texts->PLAYINTERFACE_5 : nullptr, 0));
}

void PlayerModal::ShowGenericModal(const std::string& message) {
    // The notice is shown as rich text, so the message is escaped first to appear literally.
    ShowQuittingNotice(engine::EscapeMarkup(message));
}

void PlayerModal::ShowQuittingNotice(const std::string& markupText) {
    auto* dialog = GenericDialogBox::Instance.get();
    if (!dialog) {
        engine::Log::Error("No dialog to show the notice in");
        return;
    }
    const auto* texts = items::GuiXML::instance.get();
    // This replaces whatever the dialog shows, a running revive countdown included, so that
    // rebirth is no longer requested. The blocker is switched on, and the single button leaves
    // quitting as the only choice.
    dialog->ShowDialog(markupText, GuiText(texts ? &texts->MODAL_BUTTON : nullptr, 0), false, true,
                       [] { engine::Application::Quit(); });
}

}  // namespace ui
