#include "frontend/account/session_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "frontend/account/account_replies.h"
#include "frontend/account/api_manager.h"
#include "frontend/account/request_bodies.h"
#include "frontend/account/session_prompt_handler.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/startup/init_loader.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"
#include "frontend/web/rest_web_client.h"
#include "models/data/json_serializer.h"

namespace frontend {

using ZOR::Mobile::Json::JsonSerializer;

void SessionManager::Awake() {
    instance = this;
}

AccountDataSO* SessionManager::Account() {
    if (_accountDataSO)
        return _accountDataSO.get();
    auto* data = GameDataManager::instance.get();
    return data ? &data->AccountData() : nullptr;
}

void SessionManager::VerifyGameSession() {
    auto* account = Account();
    std::string body = JsonSerializer::Serialize(
        RequestTokenBody{account ? account->getActiveToken() : std::string()}, false);
    StartTask(RestWebClient::Instance().HttpPost(
        APIManager::APIGetURL(ServiceType::VerifyToken), std::move(body),
        [this](Response r) { OnSessionRequestComplete(r); }, {{"Content-Type", "application/json"}},
        Carries::Credentials));
}

void SessionManager::OnSessionRequestComplete(const Response& response) {
    if (InitLoader::IsDevMode())
        return;
    engine::Log::Info("Status Code: {0}", response.StatusCode);
    engine::Log::Info("Error: " + response.Error.value_or(""));  // the body carries the token
    const std::string status = std::to_string(response.StatusCode);
    if (status != "200" && status != "300" && status != "400") {
        engine::Log::Error("Undefined Status Code! API ERROR!");
        return;
    }
    VerifyTokenResponse reply;
    try {
        reply = JsonSerializer::Deserialize<VerifyTokenResponse>(response.Data.value_or(""));
    } catch (const std::exception&) {
        engine::Log::Error("Undefined Status Code! API ERROR!");
        return;
    }
    if (status == "200") {
        engine::Log::Info("<color=#00FF00>Refesh Token</color>");
        if (auto* account = Account())
            account->UpdateToken(reply.newToken);
    } else if (status == "300") {
        engine::Log::Error("<color=#FF0000>Session Expired</color>");
        PromptWarning(reply.message);
    } else {
        engine::Log::Error("<color=#FF0000>Account is logged in from different Device</color>");
        PromptWarning(reply.message);
    }
}

void SessionManager::PromptWarning(const std::string& message) {
    // Two warnings in a row would otherwise add the scene twice and restart twice.
    if (warning_.isRunning() || engine::SceneManager::IsLoaded(SceneNames::GameSessionPrompt))
        return;
    warning_ = StartTask(PromptWarningTask(message));
}

engine::Task SessionManager::PromptWarningTask(std::string message) {
    if (auto* helper = MultiSceneHelper::Instance.get())
        helper->SingleSceneLoad(SceneNames::GameSessionPrompt, LOADTYPE::LOAD, false, false);
    SessionPromptHandler* handler = nullptr;
    co_await engine::WaitUntil([&handler] {
        if (!engine::SceneManager::IsLoaded(SceneNames::GameSessionPrompt))
            return false;
        auto found = engine::Object::FindObjectsOfType<SessionPromptHandler>();
        handler = found.empty() ? nullptr : found.front();
        return handler != nullptr;
    });
    handler->PromptWarning(message);
}

}  // namespace frontend
