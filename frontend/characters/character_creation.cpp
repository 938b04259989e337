/*
 * Flips the character scene between its list and its creation panel with one flag, so the two are
 * never switched on together by this code.
 */
#include "frontend/characters/character_creation.h"

#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"

namespace frontend {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get())
        o->SetActive(shown);
}

}  // namespace

void CharacterCreation::OnCreateButtonClick() {
    ShowCreation(true);
}

void CharacterCreation::OnBackButtonClick() {
    // The unload is asked for before the load, so the scene is built anew instead of being added
    // twice.
    if (auto* helper = MultiSceneHelper::Instance.get()) {
        helper->SingleSceneLoad(SceneNames::CharacterSelection, LOADTYPE::UNLOAD, false, false);
        helper->SingleSceneLoad(SceneNames::CharacterSelection, LOADTYPE::LOAD, false, false);
    }
    ShowCreation(false);
}

void CharacterCreation::ShowCreation(bool creation) {
    Show(_characterCreation, creation);
    Show(_characterSelection, !creation);
    Show(_characterSpawnArea, !creation);
    // Each platform is checked by its own index, so a list with one entry still switches the
    // first.
    if (!_characterPlatform.empty())
        Show(_characterPlatform[0], !creation);
    if (_characterPlatform.size() > 1)
        Show(_characterPlatform[1], creation);
}

}  // namespace frontend
