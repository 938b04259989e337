#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/ui_event.h"
#include "frontend/account/api_manager.h"
#include "frontend/web/request_header.h"
#include "frontend/web/response.h"
#include "net/server_connector.h"

namespace ZORMobile::Authentication {

class LoginManager;
class RegisterManager;

}  // namespace ZORMobile::Authentication

namespace frontend {
class CharacterCreateManager;
class CharacterDeleteManager;
class CharacterCreation;
class CharacterCreatePanel;
}  // namespace frontend

namespace ZORMobile::Authentication {

// Makes the account calls of the front-end scenes, judges their replies by status and drives
// the screens and the game connection.
class Authentication : public engine::Component {
public:
    static constexpr const char* ConnectProblemText =
        "There is a problem while connecting to the server.";
    static constexpr const char* UndefinedStatusText = "Undefined Status Code!";

    engine::Ref<LoginManager> loginManager;
    engine::Ref<RegisterManager> registerManager;
    engine::Ref<frontend::CharacterCreateManager> characterCreationManager;
    engine::Ref<frontend::CharacterDeleteManager> characterDeleteManager;
    engine::Ref<frontend::CharacterCreation> _characterCreation;
    engine::Ref<frontend::CharacterCreatePanel> _characterCreationPanel;
    std::string serverSelected;

    // Where the login connects; the scene's Client when unset.
    net::IServerConnector* serverConnector = nullptr;

    engine::UIEvent<> OnLoginSuccess;
    engine::UIEvent<std::string> OnLoginFailed;
    engine::UIEvent<> OnRegisterSuccess;
    engine::UIEvent<std::string> OnRegisterFailed;
    engine::UIEvent<> OnCreateCharacterSuccess;
    engine::UIEvent<std::string> OnCreateCharacterFailed;
    engine::UIEvent<> OnDeleteCharacterSuccess;
    engine::UIEvent<std::string> OnDeleteCharacterFailed;

    void Awake() override;

    void LoginUser(const std::string& username, const std::string& password);
    void RegisterUser(const std::string& username, const std::string& password,
                      const std::string& confirmPassword, const std::string& pincode,
                      const std::string& confirmPincode, const std::string& emailAddress);
    void CreateCharacterUser(const std::string& name, std::int32_t characterClass,
                             std::int32_t school, std::int32_t hairType, std::int32_t hairColorType,
                             std::int32_t faceType);
    void DeleteCharacterUser(const std::string& characterId);

    // "Content-Type", then "Authorization" with the access token when bearer is asked.
    static std::vector<frontend::RequestHeader> Headers(bool bearer);
    // The first error text of an error reply; none when the body holds none.
    static std::optional<std::string> FirstError(const frontend::Response& response);

private:
    void OnLoginRequestComplete(const frontend::Response& response, const std::string& username,
                                const std::string& password);
    void OnRegisterRequestComplete(const frontend::Response& response);
    void OnCreateCharacterRequestComplete(const frontend::Response& response);
    void OnDeleteCharacterRequestComplete(const frontend::Response& response);

    void LoginSuccess(const std::string& username, const std::string& password,
                      const std::string& accessToken, const std::string& refreshToken);
    void LoginConnected(bool connected, const std::string& username, const std::string& password,
                        const std::string& accessToken, const std::string& refreshToken);
    void LoginFailed(const std::string& text);
    void LoginProblem(const std::string& text);
    void RegisterSuccess();
    void RegisterFailed(const std::string& text);
    void CreateCharacterSuccess();
    void CreateCharacterFailed(const std::string& text);
    void DeleteCharacterSuccess();
    void DeleteCharacterFailed(const std::string& text);
    // The deletion outlives the scene that starts it: its reply goes to the character scene
    // live when it arrives.
    static engine::Task DeleteAndDeliver(std::string url, std::string body,
                                         std::vector<frontend::RequestHeader> headers);
    // Hides the character screen's busy indicator after a reply that shows nothing.
    static void EndCharacterCall();

    void SetLoggingIn(bool value);
    // Logs the status and error lines; the body only when it may be logged.
    static void LogReply(const frontend::Response& response, bool logBody);
};

}  // namespace ZORMobile::Authentication
