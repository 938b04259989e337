/*
 * Runs the login form, from its opening loader to the change of scene. Login locks the form, shows
 * the busy indicator and passes the two entries to Authentication, which reports back through
 * FetchResponseStatus, ShowResponsePanel and SetResponseText. Update adds keyboard control on top,
 * with Tab moving the selection and Enter pressing the button. The shared isLoggingIn flag keeps a
 * second request from starting while one is open.
 */
#include "frontend/account/login_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "frontend/account/authentication.h"
#include "frontend/account/login_sounds.h"
#include "frontend/account/panel_enabler.h"
#include "frontend/account/response_text.h"
#include "frontend/account/screen_links.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"

namespace ZORMobile::Authentication {

using frontend::PanelEnabler;
using frontend::SetShown;

void LoginManager::Start() {
    StartTask(OpenScreen());
}

engine::Task LoginManager::OpenScreen() {
    if (auto* sounds = frontend::ILoginSounds::instance.get())
        sounds->PlayBackgroundMusic("Intro");
    co_await engine::WaitForSeconds(1.0);
    // The panels are looked up after the wait, so a PanelEnabler that appears during that second
    // is still found.
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->initialLoader, false);
}

void LoginManager::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Tab))
        NavigateWithTab();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        auto* button = _button.get();
        // Enter works only when the button itself could be clicked, so the key cannot get past a
        // disabled button. It runs the button's own handlers instead of calling Login directly.
        if (button && button->isActiveAndEnabled() && button->IsInteractable())
            button->onClick.Invoke();
    }
}

void LoginManager::NavigateWithTab() {
    auto* selectedObject = engine::EventSystem::current().currentSelectedGameObject();
    // With nothing selected there is no starting point, so Tab does nothing.
    if (!selectedObject)
        return;
    auto* selected = selectedObject->GetComponent<engine::Selectable>();
    if (!selected)
        return;
    using engine::Input;
    using engine::KeyCode;
    engine::Selectable* next = nullptr;
    // Shift reverses the direction. The vertical neighbour is tried first: from a field with
    // another below it, Tab goes down; from a button with nothing below but one beside it, Tab
    // goes right.
    if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)) {
        next = selected->FindSelectableOnUp();
        if (!next)
            next = selected->FindSelectableOnLeft();
    } else {
        next = selected->FindSelectableOnDown();
        if (!next)
            next = selected->FindSelectableOnRight();
    }
    if (next)
        next->Select();
}

void LoginManager::Login() {
    if (isLoggingIn)
        return;
    // Set before the request starts, so a second press during the call returns above.
    // Authentication clears it when the connection fails.
    isLoggingIn = true;
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->webLoader, true);
    // Removes the message of an earlier attempt before the new one begins.
    ShowResponsePanel(false);
    SetResponseText("");
    if (auto* auth = _auth.get()) {
        // A missing field counts as empty text, and the request is still sent.
        auth->LoginUser(_gameIdField ? _gameIdField->text() : std::string(),
                        _passwordIdField ? _passwordIdField->text() : std::string());
    }
}

void LoginManager::LoginSucess() {
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->initialLoader, true);
    if (auto* helper = frontend::MultiSceneHelper::Instance.get())
        helper->LoadMultipleScene({frontend::SceneNames::CharacterSelection},
                                  {frontend::SceneNames::ClientLoginTemp});
}

// Differs from LoginSucess in its target, ServerEntry instead of CharacterSelection, and makes no
// account call.
void LoginManager::AutoLogin() {
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->initialLoader, true);
    engine::Log::Info("Proceed to Main Menu");
    if (auto* helper = frontend::MultiSceneHelper::Instance.get())
        helper->LoadMultipleScene({frontend::SceneNames::ServerEntry},
                                  {frontend::SceneNames::ClientLoginTemp});
}

void LoginManager::OpenSettings() {
    frontend::OpenSettingsScene();
}

void LoginManager::OpenURL(const std::string& url) {
    frontend::OpenLink(url);
}

void LoginManager::OnSoundMute() {
    if (auto* sounds = frontend::ILoginSounds::instance.get())
        sounds->OnSoundMute();
}

// Does not open the panel itself; Authentication calls ShowResponsePanel afterwards, and the timer
// started here closes it.
void LoginManager::FetchResponseStatus(const std::string& text) {
    SetResponseText(text);
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->webLoader, false);
    StartTask(HideResponseLater());
}

engine::Task LoginManager::HideResponseLater() {
    co_await engine::WaitForSeconds(ResponseShownSeconds);
    ShowResponsePanel(false);
}

void LoginManager::ShowResponsePanel(bool shown) {
    ShowResponsePanelOf(_responseMsgTxt.get(), shown);
}

void LoginManager::SetResponseText(const std::string& text) {
    ShowPlainText(_responseMsgTxt.get(), text);
}

}  // namespace ZORMobile::Authentication
