#include "ui/dialog/player_modal.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/markup.h"
#include "items/panels/gui_xml.h"
#include "ui/dialog/generic_dialog_box.h"

namespace ui {

namespace {

std::string TextAt(const std::vector<std::string>& texts, std::size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

}  // namespace

void PlayerModal::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    net::IPlayerModal::instance.Set(this);
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void PlayerModal::ShowDisconnectionModal() {
    const auto* texts = items::GuiXML::instance.get();
    ShowQuittingNotice(texts ? engine::EscapeMarkup(TextAt(texts->PLAYINTERFACE_5, 0))
                             : std::string());
}

void PlayerModal::ShowGenericModal(const std::string& message) {
    ShowQuittingNotice(engine::EscapeMarkup(message));
}

void PlayerModal::ShowQuittingNotice(const std::string& markupText) {
    auto* dialog = GenericDialogBox::Instance.get();
    if (!dialog) {
        engine::Log::Error("No dialog to show the notice in");
        return;
    }
    const auto* texts = items::GuiXML::instance.get();
    dialog->ShowDialog(markupText,
                       texts ? engine::EscapeMarkup(TextAt(texts->MODAL_BUTTON, 0)) : "", false,
                       true, [] { engine::Application::Quit(); });
}

}  // namespace ui
