/*
 * Declares the login form component, which starts the login through its Authentication reference
 * and gets the outcome back through its public text and panel methods.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace ZORMobile::Authentication {

// A forward declaration is enough for the Ref below; the source file includes the full type.
class Authentication;

// The login form.
class LoginManager : public engine::Component {
public:
    static constexpr double ResponseShownSeconds = 3.0;

    engine::Ref<engine::InputField> _gameIdField;
    engine::Ref<engine::InputField> _passwordIdField;
    engine::Ref<engine::Label> _responseMsgTxt;
    engine::Ref<Authentication> _auth;
    // The button that Enter presses in Update.
    engine::Ref<engine::Button> _button;
    // True from an accepted Login call onward. Authentication writes it too, and leaves it true
    // after a successful connection.
    bool isLoggingIn = false;

    void Start() override;
    void Update() override;

    void Login();
    void LoginSucess();
    void AutoLogin();
    void OpenSettings();
    void OpenURL(const std::string& url);
    void OnSoundMute();

    // Shows a text (plain, never markup) and hides the panel again 3 seconds later.
    void FetchResponseStatus(const std::string& text);
    void ShowResponsePanel(bool shown);
    void SetResponseText(const std::string& text);

private:
    engine::Task OpenScreen();
    engine::Task HideResponseLater();
    void NavigateWithTab();
};

}  // namespace ZORMobile::Authentication
