/*
 * Puts a status into the hub's label, ends the busy state and starts a task that closes the
 * message panel after a delay; opening the panel is left to others.
 */
#include "frontend/characters/status_message.h"

#include "frontend/account/screen_links.h"
#include "frontend/characters/character_selection_instance.h"

namespace frontend {

void StatusMessage::FetchResponseStatus(const std::string& message) {
    if (auto* hub = CharacterSelectionInstance::instance.get()) {
        hub->SetMessageText(message);
        hub->ShowBusy(false);
    }
    StartTask(HidePanelLater());
}

engine::Task StatusMessage::HidePanelLater() {
    co_await engine::WaitForSeconds(ShownSeconds);
    // Looked up again because the hub may be gone after the wait.
    if (auto* hub = CharacterSelectionInstance::instance.get())
        hub->ShowMessagePanel(false);
}

void StatusMessageWithLinks::OpenSettings() {
    OpenSettingsScene();
}

void StatusMessageWithLinks::OpenURL(const std::string& url) {
    OpenLink(url);
}

}  // namespace frontend
