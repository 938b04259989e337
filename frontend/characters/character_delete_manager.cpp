/*
 * Asks for confirmation before deleting the chosen character, then clears the local data and
 * reloads the character scene. The selection list writes selectedCharacterID when a character is
 * pressed, and the dialog's first callback leads to ConfirmDeletion. Without a dialog nothing is
 * deleted.
 */
#include "frontend/characters/character_delete_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/markup.h"
#include "frontend/account/authentication.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"
#include "items/panels/gui_xml.h"
#include "ui/dialog/generic_dialog_box.h"

namespace frontend {

namespace {

// Places of the two captions in the MODAL_BUTTON text list.
constexpr std::size_t YesCaption = 4;
constexpr std::size_t NoCaption = 1;

// An index past the end gives an empty caption, so a short text list cannot cause a read out of
// range.
std::string Caption(const std::vector<std::string>& captions, std::size_t index) {
    return index < captions.size() ? engine::EscapeMarkup(captions[index]) : std::string();
}

}  // namespace

void CharacterDeleteManager::DeleteCharacter() {
    auto* dialog = ui::GenericDialogBox::Instance.get();
    if (!dialog) {
        engine::Log::Error("No dialog to confirm the deletion in");
        return;
    }
    const auto* texts = items::GuiXML::instance.get();
    // The dialog may be answered after this component is gone, so the callback holds a Ref and
    // looks it up again instead of capturing the plain pointer.
    engine::Ref<CharacterDeleteManager> self(this);
    dialog->ShowDialog(
        texts ? engine::EscapeMarkup(texts->CHARACTERSTAGE_CAUTION_DELETE) : std::string(),
        texts ? Caption(texts->MODAL_BUTTON, YesCaption) : std::string(),
        texts ? Caption(texts->MODAL_BUTTON, NoCaption) : std::string(), false,
        [self] {
            if (auto* manager = self.get())
                manager->ConfirmDeletion();
        },
        [] {});
}

void CharacterDeleteManager::ConfirmDeletion() {
    auto* hub = CharacterSelectionInstance::instance.get();
    if (hub) {
        hub->ShowBusy(true);
        hub->ClearMessage();
        if (auto* auth = hub->authentication.get())
            auth->DeleteCharacterUser(selectedCharacterID);
    }
    // The local data goes only after the delete request has been handed its id.
    if (auto* data = GameDataManager::instance.get())
        data->ClearDatas();
    if (auto* helper = MultiSceneHelper::Instance.get()) {
        helper->SingleSceneLoad(SceneNames::CharacterSelection, LOADTYPE::UNLOAD, false, false);
        helper->SingleSceneLoad(SceneNames::CharacterSelection, LOADTYPE::LOAD, false, false);
    }
}

}  // namespace frontend
