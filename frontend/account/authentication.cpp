/*
 * Sends the login, registration, character creation and character deletion requests and turns
 * their replies into events, texts and panel changes. Each public call serializes a body and
 * starts a POST, and the handler of the reply branches on the status code. Login goes on to
 * connect to the game server and stores the account data only once that succeeds. Deletion runs
 * outside this component and hands its reply to the Authentication live by then. Awake must run
 * first, because it finds the screens that the handlers report to.
 */
#include "frontend/account/authentication.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "frontend/account/account_replies.h"
#include "frontend/account/login_manager.h"
#include "frontend/account/panel_enabler.h"
#include "frontend/account/percent_encode.h"
#include "frontend/account/persistent_calls.h"
#include "frontend/account/register_manager.h"
#include "frontend/account/request_bodies.h"
#include "frontend/characters/character_create_manager.h"
#include "frontend/characters/character_create_panel.h"
#include "frontend/characters/character_creation.h"
#include "frontend/characters/character_delete_manager.h"
#include "frontend/characters/character_selection_data.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/web/rest_web_client.h"
#include "models/data/json_serializer.h"
#include "net/client.h"

namespace ZORMobile::Authentication {

using frontend::APIManager;
using frontend::Response;
using frontend::RestWebClient;
using frontend::ServiceType;
using ZOR::Mobile::Json::JsonSerializer;

namespace {

std::string StatusText(const Response& response) {
    return std::to_string(response.StatusCode);
}

// A missing body is parsed as empty text, and a parse exception becomes nullopt, so callers test
// one result instead of catching.
template <typename T>
std::optional<T> Read(const Response& response) {
    try {
        return JsonSerializer::Deserialize<T>(response.Data.value_or(""));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <typename T>
T* First() {
    // The loop returns on its first pass; it serves only to reach the null return when nothing of
    // the type is found.
    for (auto* found : engine::Object::FindObjectsOfType<T>())
        return found;
    return nullptr;
}

}  // namespace

// A lookup that finds nothing leaves an empty reference. The handlers test each reference before
// using it, so one missing screen does not stop the rest of a reply from being handled.
void Authentication::Awake() {
    loginManager = First<LoginManager>();
    registerManager = First<RegisterManager>();
    characterCreationManager = First<frontend::CharacterCreateManager>();
    characterDeleteManager = First<frontend::CharacterDeleteManager>();
    _characterCreation = First<frontend::CharacterCreation>();
    _characterCreationPanel = First<frontend::CharacterCreatePanel>();
}

std::vector<frontend::RequestHeader> Authentication::Headers(bool bearer) {
    std::vector<frontend::RequestHeader> headers{{"Content-Type", "application/json"}};
    if (bearer) {
        std::string token;
        // The token is read when the headers are built, so a token stored later does not reach a
        // request already prepared. With no live GameDataManager it stays empty.
        if (auto* data = frontend::GameDataManager::instance.get())
            token = data->PlayerData().accessToken();
        headers.push_back({"Authorization", "Bearer " + token});
    }
    return headers;
}

std::optional<std::string> Authentication::FirstError(const Response& response) {
    auto message = Read<frontend::ResponseMessage>(response);
    // An unreadable body and an empty error list give the same result. The emptiness test must
    // come before front(), which is undefined on an empty list. With the errors "Name taken" and
    // "Name too short", only "Name taken" is returned.
    if (!message || message->error.empty())
        return std::nullopt;
    return message->error.front();
}

void Authentication::LogReply(const Response& response, bool logBody) {
    engine::Log::Info("Status Code: {0}", response.StatusCode);
    engine::Log::Info("Error: " + response.Error.value_or(""));
    if (logBody)
        engine::Log::Info("Data: " + response.Data.value_or(""));
}

void Authentication::SetLoggingIn(bool value) {
    if (auto* login = loginManager.get())
        login->isLoggingIn = value;
}

// ---- login ----

void Authentication::LoginUser(const std::string& username, const std::string& password) {
    std::string body =
        JsonSerializer::Serialize(frontend::RequestLoginBody{username, password}, false);
    // The callback copies username and password because the references may be gone when the reply
    // arrives. No bearer header is asked for, as the reply to this call is what supplies the
    // access token.
    StartTask(RestWebClient::Instance().HttpPost(
        APIManager::APIGetURL(ServiceType::login), std::move(body),
        [this, username, password](Response r) { OnLoginRequestComplete(r, username, password); },
        Headers(false), frontend::Carries::Credentials));
}

void Authentication::OnLoginRequestComplete(const Response& response, const std::string& username,
                                            const std::string& password) {
    LogReply(response, false);  // the body carries the tokens
    const std::string status = StatusText(response);
    if (status == "200") {
        auto reply = Read<frontend::LoginResponse>(response);
        // Status 200 alone is not enough: the tokens must be readable, or the login ends here
        // without a connection attempt.
        if (!reply) {
            LoginProblem(UndefinedStatusText);
            return;
        }
        // isLoggingIn is left set on this path, since the login is not over yet. LoginConnected
        // settles it when the connection result is known.
        LoginSuccess(username, password, reply->data.accessToken, reply->data.refreshToken);
    } else if (status == "500") {
        // The body is not read for a 500; the player gets the fixed connection text. Registration,
        // by contrast, looks for an error text in a 500 reply too.
        SetLoggingIn(false);
        LoginFailed(ConnectProblemText);
    } else if (status == "400") {
        SetLoggingIn(false);
        auto error = FirstError(response);
        // OnLoginFailed is raised only with a text taken from the reply. Without one, the fallback
        // text goes to the log and the form, and the event stays silent.
        if (!error) {
            LoginProblem(UndefinedStatusText);
            return;
        }
        OnLoginFailed.Invoke(*error);
        LoginFailed(*error);
    } else {
        SetLoggingIn(false);
        engine::Log::Error(UndefinedStatusText);
    }
}

// A body that cannot be judged: logged and shown, and the player may try again.
void Authentication::LoginProblem(const std::string& text) {
    SetLoggingIn(false);
    engine::Log::Error(text);
    LoginFailed(text);
}

// FetchResponseStatus sets the text, hides the busy indicator and starts the timer that later
// closes the panel. ShowResponsePanel then opens the panel with the new text already in it.
void Authentication::LoginFailed(const std::string& text) {
    if (auto* login = loginManager.get()) {
        login->FetchResponseStatus(text);
        login->ShowResponsePanel(true);
    }
}

void Authentication::LoginSuccess(const std::string& username, const std::string& password,
                                  const std::string& accessToken, const std::string& refreshToken) {
    auto* client = net::Client::Instance.get();
    net::IServerConnector* connector = serverConnector ? serverConnector : client;
    bool started = false;
    // The Client is needed even when another connector is set, because the address, chosen world,
    // mode and port are read from it. Without a Client, started stays false and the login is
    // reported as failed.
    if (client && connector) {
        // The callback holds a Ref instead of the bare this pointer, as the connection result may
        // come after this component is gone. In that case get() gives null and the result is
        // dropped.
        engine::Ref<Authentication> self(this);
        started = net::ConnectToSelectedServer(
            *connector, client->mainServerAddress, client->selectedServer,
            client->isDevelopmentMode, client->developmentServerAddress, client->portToConnect,
            [self, username, password, accessToken, refreshToken](bool connected) {
                if (auto* auth = self.get())
                    auth->LoginConnected(connected, username, password, accessToken, refreshToken);
            });
    }
    // No entry for the chosen world: no attempt is made, so the player must be able to retry.
    if (!started)
        LoginConnected(false, username, password, accessToken, refreshToken);
}

// Final step of a login, reached from the connection callback or directly with false when no
// attempt was started. The credentials and tokens travel through the parameters until here, so a
// failed connection leaves the stored player data untouched.
void Authentication::LoginConnected(bool connected, const std::string& username,
                                    const std::string& password, const std::string& accessToken,
                                    const std::string& refreshToken) {
    if (!connected) {
        SetLoggingIn(false);
        LoginFailed(ConnectProblemText);
        return;
    }
    // Keeps the form locked after success: LoginManager::Login returns at once while this flag is
    // true.
    SetLoggingIn(true);
    // The event goes out before the account data below is stored, so a listener cannot count on
    // finding the new tokens there.
    OnLoginSuccess.Invoke();
    if (auto* data = frontend::GameDataManager::instance.get()) {
        auto& player = data->PlayerData();
        player.SetUsername(username);
        player.SetPassword(password);
        // This is the token that Headers(true) reads, so the character calls depend on this step
        // having run.
        player.SetAccessToken(accessToken);
        player.SetRefreshToken(refreshToken);
    }
    if (auto* login = loginManager.get())
        login->SetResponseText("Login Success");
}

// ---- registration ----

void Authentication::RegisterUser(const std::string& username, const std::string& password,
                                  const std::string& confirmPassword, const std::string& pincode,
                                  const std::string& confirmPincode,
                                  const std::string& emailAddress) {
    std::string body = JsonSerializer::Serialize(
        frontend::RequestRegisterBody{username, password, confirmPassword, pincode, confirmPincode,
                                      emailAddress},
        false);
    // The callback captures only this, because the handler needs none of the values the player
    // entered.
    StartTask(RestWebClient::Instance().HttpPost(
        APIManager::APIGetURL(ServiceType::register_), std::move(body),
        [this](Response r) { OnRegisterRequestComplete(r); }, Headers(false),
        frontend::Carries::Credentials));
}

void Authentication::OnRegisterRequestComplete(const Response& response) {
    LogReply(response, true);
    const std::string status = StatusText(response);
    // A 400 and a 500 are handled alike here. A reply with an error text raises OnRegisterFailed
    // and shows that text; one without it shows the fallback and raises no event.
    if (status == "200") {
        RegisterSuccess();
    } else if (status == "400" || status == "500") {
        auto error = FirstError(response);
        if (!error) {
            engine::Log::Error(UndefinedStatusText);
            RegisterFailed(UndefinedStatusText);
            return;
        }
        OnRegisterFailed.Invoke(*error);
        RegisterFailed(*error);
    } else {
        engine::Log::Error(UndefinedStatusText);
        // The busy indicator would otherwise cover the form for good.
        if (auto* panels = frontend::PanelEnabler::instance.get())
            frontend::SetShown(panels->webLoader, false);
    }
}

void Authentication::RegisterSuccess() {
    OnRegisterSuccess.Invoke();
    if (auto* form = registerManager.get()) {
        form->FetchResponseStatus("Register Success");
        form->ShowResponsePanel(true);
    }
    // Returns the player to the login form. Panel and background are switched in pairs, so both
    // login parts must be shown and both registration parts hidden.
    if (auto* panels = frontend::PanelEnabler::instance.get()) {
        frontend::SetShown(panels->loginPanel, true);
        frontend::SetShown(panels->loginBG, true);
        frontend::SetShown(panels->registerPanel, false);
        frontend::SetShown(panels->registerBG, false);
    }
    engine::Screen::SetOrientation(engine::ScreenOrientation::Landscape);
}

// Leaves the registration panels as they are, so the player stays on the form and can correct the
// entry.
void Authentication::RegisterFailed(const std::string& text) {
    if (auto* form = registerManager.get()) {
        form->FetchResponseErrorStatus(text);
        form->ShowResponsePanel(true);
    }
}

// ---- characters ----

void Authentication::CreateCharacterUser(const std::string& name, std::int32_t characterClass,
                                         std::int32_t school, std::int32_t hairType,
                                         std::int32_t hairColorType, std::int32_t faceType) {
    std::string body = JsonSerializer::Serialize(
        frontend::RequestCreateCharacterBody{name, characterClass, school, hairType, hairColorType,
                                             faceType},
        false);
    // Headers(true) attaches the access token stored by LoginConnected, so this call belongs after
    // a successful login.
    StartTask(RestWebClient::Instance().HttpPost(
        APIManager::APIGetURL(ServiceType::CreateCharacter), std::move(body),
        [this](Response r) { OnCreateCharacterRequestComplete(r); }, Headers(true),
        frontend::Carries::Credentials));
}

void Authentication::OnCreateCharacterRequestComplete(const Response& response) {
    LogReply(response, true);
    const std::string status = StatusText(response);
    if (status == "200") {
        CreateCharacterSuccess();
    } else if (status == "400" || status == "500") {
        auto error = FirstError(response);
        if (!error)
            engine::Log::Error(UndefinedStatusText);
        // Unlike login and registration, the failure event is raised even without a readable text.
        // A 400 with "Name taken" passes on that text; a 400 with an unreadable body passes on
        // UndefinedStatusText.
        CreateCharacterFailed(error.value_or(UndefinedStatusText));
    } else {
        engine::Log::Error(UndefinedStatusText);
        // No message panel is opened on this path, so the busy indicator has to be hidden
        // explicitly.
        EndCharacterCall();
    }
}

// The message text is set before its panel is shown. The steps are guarded one by one, so the way
// back out of the creation screens is taken even if the hub or the data manager is absent.
void Authentication::CreateCharacterSuccess() {
    OnCreateCharacterSuccess.Invoke();
    if (auto* manager = characterCreationManager.get())
        manager->FetchResponseStatus("Register Success");
    if (auto* hub = frontend::CharacterSelectionInstance::instance.get())
        hub->ShowMessagePanel(true);
    if (auto* data = frontend::GameDataManager::instance.get())
        data->ClearDatas();
    if (auto* creation = _characterCreation.get())
        creation->OnBackButtonClick();
    if (auto* panel = _characterCreationPanel.get())
        panel->OnClickBackButton();
}

// Neither back action is called and no data is cleared, so the creation screens keep their state
// for another try.
void Authentication::CreateCharacterFailed(const std::string& text) {
    OnCreateCharacterFailed.Invoke(text);
    if (auto* manager = characterCreationManager.get())
        manager->FetchResponseStatus(text);
    if (auto* hub = frontend::CharacterSelectionInstance::instance.get())
        hub->ShowMessagePanel(true);
}

void Authentication::EndCharacterCall() {
    if (auto* hub = frontend::CharacterSelectionInstance::instance.get())
        hub->ShowBusy(false);
}

void Authentication::DeleteCharacterUser(const std::string& characterId) {
    std::string body =
        JsonSerializer::Serialize(frontend::RequestDeleteCharacterBody{characterId}, false);
    // Runs on PersistentCalls because the character screen reloads while the request is under way.
    // The id is percent-encoded for the path, where a raw "/" would split it into two segments,
    // and goes unencoded into the body.
    frontend::PersistentCalls::Get().StartTask(
        DeleteAndDeliver(APIManager::APIGetURL(ServiceType::DeleteCharacter) + "/" +
                             frontend::PercentEncode(characterId),
                         std::move(body), Headers(true)));
}

// The parameters are taken by value because a coroutine keeps its own copies across suspension,
// while references to the caller's temporaries would dangle. Being static, it does not depend on
// the component that started it.
engine::Task Authentication::DeleteAndDeliver(std::string url, std::string body,
                                              std::vector<frontend::RequestHeader> headers) {
    constexpr double WaitForScreenSeconds = 10.0;
    // The screen that asks reloads at once; the reply goes to the copy that replaces it.
    engine::Ref<frontend::CharacterSelectionInstance> leaving(
        frontend::CharacterSelectionInstance::instance);
    // Shared between this coroutine and the HTTP callback, so the storage stays valid for
    // whichever of the two ends last.
    auto reply = std::make_shared<Response>();
    engine::Task call = RestWebClient::Instance().HttpPost(
        std::move(url), std::move(body), [reply](Response r) { *reply = std::move(r); },
        std::move(headers), frontend::Carries::Credentials);
    co_await call;
    // The limit counts from the end of the request, not its start: a call that takes 4 seconds may
    // wait for a screen until second 14.
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + WaitForScreenSeconds;
    // Both halves of the first condition matter. Looking only for an Authentication could find the
    // copy in the scene being left, and looking only for the old screen's end could come before
    // the new scene has its copy.
    engine::WaitUntil settled([leaving, deadline] {
        return (!leaving.get() && First<Authentication>()) ||
               engine::Time::realtimeSinceStartupAsDouble() >= deadline;
    });
    co_await settled;
    // The wait also ends at the deadline, so the condition is tested again. If the old screen is
    // still alive, the reply is logged as undelivered instead of being shown there.
    Authentication* auth = leaving.get() ? nullptr : First<Authentication>();
    if (!auth) {
        engine::Log::Warning("Character deletion answered with no character screen to show it.");
        co_return;
    }
    auth->OnDeleteCharacterRequestComplete(*reply);
    // The new screen may have fetched its list before the server finished the deletion, so the
    // list is fetched again. This happens whatever the status was.
    if (auto* hub = frontend::CharacterSelectionInstance::instance.get()) {
        if (auto* list = hub->characterSelectionData.get())
            list->FetchCharacterData();
    }
}

// Follows the same three branches as character creation: success, a 400 or 500 with the reply's
// text or the fallback, and other statuses that only log and hide the busy indicator.
void Authentication::OnDeleteCharacterRequestComplete(const Response& response) {
    LogReply(response, true);
    const std::string status = StatusText(response);
    if (status == "200") {
        DeleteCharacterSuccess();
    } else if (status == "400" || status == "500") {
        auto error = FirstError(response);
        if (!error)
            engine::Log::Error(UndefinedStatusText);
        DeleteCharacterFailed(error.value_or(UndefinedStatusText));
    } else {
        engine::Log::Error(UndefinedStatusText);
        EndCharacterCall();
    }
}

// Does not touch the character list; DeleteAndDeliver refreshes it once this handler has returned.
void Authentication::DeleteCharacterSuccess() {
    OnDeleteCharacterSuccess.Invoke();
    if (auto* manager = characterDeleteManager.get())
        manager->FetchResponseStatus("Delete Success");
    if (auto* hub = frontend::CharacterSelectionInstance::instance.get())
        hub->ShowMessagePanel(true);
}

// The event and the manager receive the same text, which is UndefinedStatusText when the reply
// held none.
void Authentication::DeleteCharacterFailed(const std::string& text) {
    OnDeleteCharacterFailed.Invoke(text);
    if (auto* manager = characterDeleteManager.get())
        manager->FetchResponseStatus(text);
    if (auto* hub = frontend::CharacterSelectionInstance::instance.get())
        hub->ShowMessagePanel(true);
}

}  // namespace ZORMobile::Authentication
