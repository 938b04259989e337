#include "frontend/data/game_data_manager.h"

#include "engine/platform/preferences.h"
#include "frontend/web/image_loader.h"

namespace frontend {

void GameDataManager::Start() {
    if (GameDataManager* live = instance.get(); live && live != this && !live->isPendingDestroy()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<GameDataManager>(this);
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void GameDataManager::Update() {
    if (instance.get() != this || !keys)
        return;
    if (keys->DeleteKeyDown() && !keys->TextFieldFocused())
        ClearDeviceStorage();
}

void GameDataManager::ClearDeviceStorage() {
    ImageLoader::ClearAllCachedFiles();
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
}

void GameDataManager::ClearDatas() {
    _characterCreationDataSO = std::make_shared<CharacterCreationDataSO>();
    _characterSelectDataSO = std::make_shared<CharacterSelectDataSO>();
}

void GameDataManager::ClearData() {
    _playerDataSO = std::make_shared<PlayerDataSO>();
    _accountDataSO = std::make_shared<AccountDataSO>();
    _teamBattleDataSO = std::make_shared<TeamBattleDataSO>();
    ClearDatas();
}

}  // namespace frontend
