#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace ZORMobile::Authentication {

class Authentication;

// The registration form.
class RegisterManager : public engine::Component {
public:
    static constexpr double ReloadAfterSeconds = 3.0;

    engine::Ref<engine::InputField> _usernameField;
    engine::Ref<engine::InputField> _passwordField;
    engine::Ref<engine::InputField> _confirmPasswordField;
    engine::Ref<engine::InputField> _pincodeField;
    engine::Ref<engine::InputField> _confirmPincodeField;
    engine::Ref<engine::InputField> _emailAddressField;
    engine::Ref<engine::Label> _responseMsgTxt;
    engine::Ref<Authentication> _auth;

    void Start() override;

    void Register();
    void RegisterSuccess();
    void OpenSettings();
    void OpenURL(const std::string& url);

    // Shows the text, then 3 seconds later hides the panel and reloads the login screen.
    void FetchResponseStatus(const std::string& text);
    // Shows the text; no timer.
    void FetchResponseErrorStatus(const std::string& text);
    void ShowResponsePanel(bool shown);

private:
    engine::Task OpenScreen();
    engine::Task ReloadLater();
};

}  // namespace ZORMobile::Authentication
