#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/data/account_data_so.h"
#include "frontend/data/character_creation_data_so.h"
#include "frontend/data/character_select_data_so.h"
#include "frontend/data/player_data_so.h"
#include "frontend/data/team_battle_data_so.h"

namespace frontend {

// Holds the data assets that the front end and the world hand to each other across scene
// loads. Persistent; the first copy wins when it starts. Memory only: nothing is stored.
class GameDataManager : public engine::Component {
public:
    static inline engine::Ref<GameDataManager> instance;

    std::shared_ptr<PlayerDataSO> _playerDataSO = std::make_shared<PlayerDataSO>();
    std::shared_ptr<AccountDataSO> _accountDataSO = std::make_shared<AccountDataSO>();
    std::shared_ptr<TeamBattleDataSO> _teamBattleDataSO = std::make_shared<TeamBattleDataSO>();
    std::shared_ptr<CharacterCreationDataSO> _characterCreationDataSO =
        std::make_shared<CharacterCreationDataSO>();
    std::shared_ptr<CharacterSelectDataSO> _characterSelectDataSO =
        std::make_shared<CharacterSelectDataSO>();

    PlayerDataSO& PlayerData() const { return *_playerDataSO; }
    AccountDataSO& AccountData() const { return *_accountDataSO; }
    TeamBattleDataSO& TeamData() const { return *_teamBattleDataSO; }
    CharacterCreationDataSO& CreationData() const { return *_characterCreationDataSO; }
    CharacterSelectDataSO& SelectData() const { return *_characterSelectDataSO; }

    void Start() override;
    void Update() override;

    // Fresh creation and selection assets; the login, account and team records stay.
    void ClearDatas();
    // Fresh instances of all five.
    void ClearData();

    // Wipes the image cache and then every stored preference.
    static void ClearDeviceStorage();

private:
    // A Delete typed into a chat or login field must not wipe the device's storage.
    static bool TextFieldFocused();
};

}  // namespace frontend
