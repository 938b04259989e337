/*
 * Runs the registration form: it gathers the six fields, passes them to the account component and
 * displays the reply. Sending raises the web loader and clears the previous reply; the reply
 * methods write the new text and lower the loader, and one of them also starts the timer that
 * reloads the login scene. Success raises the initial loader and exchanges the login scene for
 * character selection. Shared panels are reached through the switcher's instance, and a step whose
 * object is gone is skipped.
 */
#include "frontend/account/register_manager.h"

#include "engine/platform/application.h"
#include "frontend/account/authentication.h"
#include "frontend/account/panel_enabler.h"
#include "frontend/account/response_text.h"
#include "frontend/account/screen_links.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"

namespace ZORMobile::Authentication {

using frontend::PanelEnabler;
using frontend::SetShown;

namespace {
// A missing field reads as empty text, so the request still gets all six values.
std::string TextOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}
}  // namespace

void RegisterManager::Start() {
    StartTask(OpenScreen());
}

// Runs as a task, so the wait does not hold up the frame.
engine::Task RegisterManager::OpenScreen() {
    co_await engine::WaitForSeconds(1.0);
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->initialLoader, false);
}

void RegisterManager::Register() {
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->webLoader, true);
    ShowResponsePanel(false);
    ShowPlainText(_responseMsgTxt.get(), "");
    if (auto* auth = _auth.get()) {
        auth->RegisterUser(TextOf(_usernameField), TextOf(_passwordField),
                           TextOf(_confirmPasswordField), TextOf(_pincodeField),
                           TextOf(_confirmPincodeField), TextOf(_emailAddressField));
    }
}

void RegisterManager::RegisterSuccess() {
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->initialLoader, true);
    if (auto* helper = frontend::MultiSceneHelper::Instance.get())
        helper->LoadMultipleScene({frontend::SceneNames::CharacterSelection},
                                  {frontend::SceneNames::ClientLoginTemp});
}

void RegisterManager::OpenSettings() {
    frontend::OpenSettingsScene();
}

void RegisterManager::OpenURL(const std::string& url) {
    frontend::OpenLink(url);
}

void RegisterManager::FetchResponseStatus(const std::string& text) {
    FetchResponseErrorStatus(text);
    StartTask(ReloadLater());
}

void RegisterManager::FetchResponseErrorStatus(const std::string& text) {
    ShowPlainText(_responseMsgTxt.get(), text);
    if (auto* panels = PanelEnabler::instance.get())
        SetShown(panels->webLoader, false);
}

engine::Task RegisterManager::ReloadLater() {
    co_await engine::WaitForSeconds(ReloadAfterSeconds);
    ShowResponsePanel(false);
    if (auto* helper = frontend::MultiSceneHelper::Instance.get()) {
        // Unloading before loading the same scene rebuilds the form from scratch. This component
        // belongs to that scene, so no work of its own should follow these calls.
        helper->SingleSceneLoad(frontend::SceneNames::ClientLoginTemp, frontend::LOADTYPE::UNLOAD,
                                false, false);
        helper->SingleSceneLoad(frontend::SceneNames::ClientLoginTemp, frontend::LOADTYPE::LOAD,
                                false, false);
    }
}

void RegisterManager::ShowResponsePanel(bool shown) {
    ShowResponsePanelOf(_responseMsgTxt.get(), shown);
}

}  // namespace ZORMobile::Authentication
