/*
 * Enters the world with the chosen character: checks the connection and the character id, sends a
 * validation request and waits a limited time for the answer. StartGame sets the pending state,
 * and either OnValidationAnswered or the timeout in WaitForAnswer ends it. While it is set,
 * further starts are ignored and the start button is off. The id and user come from the selection
 * data, which the character list fills when a character is pressed.
 */
#include "frontend/characters/character_login_manager.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "frontend/account/authentication.h"
#include "frontend/characters/character_selection_data.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/data/character_files.h"
#include "frontend/data/game_data_manager.h"
#include "items/containers/instance_container.h"
#include "protocol/messages/requests/world_requests.h"
#include "world/registry/player_handler.h"

namespace ZORMobile::Authentication {

namespace {

constexpr const char* InvalidCharacterText = "Invalid Character Select";

frontend::CharacterSelectionInstance* Hub() {
    return frontend::CharacterSelectionInstance::instance.get();
}

}  // namespace

void CharacterLoginManager::Awake() {
    instance = this;
}

void CharacterLoginManager::StartGame() {
    // A second press while a request is out must not send another one.
    if (pending_)
        return;
    auto* hub = Hub();
    if (hub)
        hub->ShowBusy(true);
    ui::IGameConnection& connection =
        gameConnection ? *gameConnection : *ui::IGameConnection::Client();
    // This is checked before the folder is made or the pending flag is set, so a refusal here
    // leaves nothing to undo.
    if (!connection.IsOpen()) {
        engine::Log::Warning("Entering the world: the game connection is not open.");
        Refuse(Authentication::ConnectProblemText);
        return;
    }
    if (!CreateParam()) {
        Refuse(InvalidCharacterText);
        return;
    }
    if (auto* holder = items::InstanceContainer::instance.get()) {
        if (holder->macroChatDataList)
            holder->macroChatDataList->Load();
    }
    auto* data = frontend::GameDataManager::instance.get();
    // The world applies its answer to the asset the character was chosen into.
    if (auto* handler = world::PlayerHandler::Instance.get(); handler && data)
        handler->characterSelect = data->_characterSelectDataSO;
    ZOR::Mobile::Server::Shared::Models::Requests::ValidationRequest request;
    if (data) {
        request.UserId = data->SelectData().m_userId;
        request.Password = data->PlayerData().password();
    }
    request.CharId = selectedCharacterID;
    // Set before the send, so that no further press gets through once the request is on its way.
    SetPending(true);
    connection.SendMessage(request);
    // The handle is kept so that OnValidationAnswered can stop the wait.
    answerWait_ = StartTask(WaitForAnswer());
}

bool CharacterLoginManager::CreateParam() {
    auto* data = frontend::GameDataManager::instance.get();
    const std::string id = data ? data->SelectData().m_id : std::string();
    // The id becomes part of a path below, so it must pass this check before any folder is
    // touched.
    if (!frontend::IsFolderName(id)) {
        engine::Log::Error("Character id '{}' cannot name a folder; not entering.", id);
        return false;
    }
    const std::string folder = engine::Application::persistentDataPath() + "/" + id;
    if (!engine::Directory::Exists(folder))
        engine::Directory::CreateDirectory(folder);
    return true;
}

void CharacterLoginManager::OnValidationAnswered() {
    // Without this the wait would run on and report a connection problem after an answer had
    // already come.
    StopTask(answerWait_);
    SetPending(false);
}

engine::Task CharacterLoginManager::WaitForAnswer() {
    // Real time is used, so a paused or slowed game clock does not stretch the wait.
    co_await engine::WaitForSecondsRealtime(AnswerSeconds);
    engine::Log::Warning("No answer to the validation request within {} seconds.", AnswerSeconds);
    SetPending(false);
    Refuse(Authentication::ConnectProblemText);
}

void CharacterLoginManager::Refuse(const std::string& text) {
    if (auto* hub = Hub())
        hub->ShowStatus(text);
}

void CharacterLoginManager::SetPending(bool pending) {
    pending_ = pending;
    // The flag above changes even when the hub, the list or the button is absent; only the button
    // update is skipped then.
    auto* hub = Hub();
    auto* list = hub ? hub->characterSelectionData.get() : nullptr;
    if (auto* start = list ? list->_startButton.get() : nullptr)
        start->SetInteractable(!pending);
}

}  // namespace ZORMobile::Authentication
