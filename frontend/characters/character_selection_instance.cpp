/*
 * Finds the character scene's managers once on waking, registers itself as the world's screen, and
 * passes text, panel and busy state on to the scene's objects. A refusal from the world first
 * tells the login manager that its answer has come, then takes the same path as a local status. A
 * manager, loader or dialog that is not there is skipped.
 */
#include "frontend/characters/character_selection_instance.h"

#include "engine/core/object.h"
#include "frontend/account/authentication.h"
#include "frontend/account/response_text.h"
#include "frontend/characters/character_create_manager.h"
#include "frontend/characters/character_delete_manager.h"
#include "frontend/characters/character_login_manager.h"
#include "frontend/characters/character_selection_data.h"
#include "ui/dialog/player_modal.h"

namespace frontend {

namespace {

template <typename T>
T* First() {
    for (auto* found : engine::Object::FindObjectsOfType<T>(true))
        return found;
    return nullptr;
}

}  // namespace

void CharacterSelectionInstance::Awake() {
    instance = this;
    characterSelectionData = First<CharacterSelectionData>();
    characterDeleteManager = First<CharacterDeleteManager>();
    characterLoginManager = First<ZORMobile::Authentication::CharacterLoginManager>();
    // Registered after the lookups, so a world answer that comes through it already finds
    // characterLoginManager filled in.
    world::IWorldScreens::Instance.Set(this);
}

void CharacterSelectionInstance::ShowBusy(bool shown) {
    if (auto* loader = webLoader.get())
        loader->SetActive(shown);
}

bool CharacterSelectionInstance::IsBusy() const {
    auto* loader = webLoader.get();
    return loader && loader->activeSelf();
}

void CharacterSelectionInstance::SetMessageText(const std::string& text) {
    ZORMobile::Authentication::ShowPlainText(errorText.get(), text);
}

void CharacterSelectionInstance::ShowMessagePanel(bool shown) {
    ZORMobile::Authentication::ShowResponsePanelOf(errorText.get(), shown);
}

void CharacterSelectionInstance::ClearMessage() {
    ShowMessagePanel(false);
    SetMessageText("");
}

void CharacterSelectionInstance::ShowStatus(const std::string& text) {
    // The creation manager is preferred and the deletion manager stands in for it; either one sets
    // the text, ends the busy state and starts the timer that closes the panel. With neither, no
    // timer runs and the panel stays open until another call hides it.
    StatusMessage* holder = CharacterCreateManager::Instance.get();
    if (!holder)
        holder = characterDeleteManager.get();
    if (holder) {
        holder->FetchResponseStatus(text);
    } else {
        SetMessageText(text);
        ShowBusy(false);
    }
    // The holder only fills the label, so the panel is opened here for both branches.
    ShowMessagePanel(true);
}

void CharacterSelectionInstance::FetchResponseStatus(const std::string& text) {
    if (auto* login = characterLoginManager.get())
        login->OnValidationAnswered();
    ShowStatus(text);
}

void CharacterSelectionInstance::HideBusyIndicator() {
    if (auto* login = characterLoginManager.get())
        login->OnValidationAnswered();
    ShowBusy(false);
}

void CharacterSelectionInstance::ShowDisconnectDialog() {
    if (auto* modal = ui::PlayerModal::instance.get())
        modal->ShowDisconnectionModal();
}

}  // namespace frontend
