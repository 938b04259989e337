/*
 * Keeps one data holder alive across scenes, hands out fresh records on request and wipes the
 * device's storage on the Delete key.
 */
#include "frontend/data/game_data_manager.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "frontend/web/image_loader.h"

namespace frontend {

void GameDataManager::Start() {
    // A holder already marked for destruction does not count, so a new copy can take its place.
    // Otherwise the newcomer destroys its whole object and never registers.
    if (GameDataManager* live = instance.get(); live && live != this && !live->isPendingDestroy()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<GameDataManager>(this);
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void GameDataManager::Update() {
    // A duplicate waiting to be destroyed must not react to the key as well.
    if (instance.get() != this || !engine::Input::GetKeyDown(engine::KeyCode::Delete))
        return;
    if (!TextFieldFocused())
        ClearDeviceStorage();
}

bool GameDataManager::TextFieldFocused() {
    for (auto* field : engine::Object::FindObjectsOfType<engine::InputField>()) {
        if (field->isFocused())
            return true;
    }
    return false;
}

void GameDataManager::ClearDeviceStorage() {
    ImageLoader::ClearAllCachedFiles();
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
}

void GameDataManager::ClearDatas() {
    // Builds new objects, so a shared pointer taken earlier keeps the old values; fetch references
    // from SelectData() again after this.
    _characterCreationDataSO = std::make_shared<CharacterCreationDataSO>();
    _characterSelectDataSO = std::make_shared<CharacterSelectDataSO>();
}

void GameDataManager::ClearData() {
    _playerDataSO = std::make_shared<PlayerDataSO>();
    // This is a blank record: the account asset is not loaded again.
    _accountDataSO = std::make_shared<AccountDataSO>();
    _teamBattleDataSO = std::make_shared<TeamBattleDataSO>();
    ClearDatas();
}

}  // namespace frontend
