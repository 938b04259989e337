/*
 * Builds the login scene and the session prompt scene in code: small helpers create a named child
 * rectangle, add its UI components and return the part the caller has to wire. The login builder
 * makes the backgrounds, the server chooser, both forms, the loaders and the gate, then hands
 * their objects to the panel switcher. Server buttons and panels are only described here, as
 * templates that the switcher copies for each server entry. Listeners and components hold plain
 * pointers to one another, which works because their objects all hang under one root. Creation
 * order matters where later code looks for the first label or button of a panel.
 */
#include "frontend/account/login_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "frontend/account/authentication.h"
#include "frontend/account/login_manager.h"
#include "frontend/account/panel_enabler.h"
#include "frontend/account/register_manager.h"
#include "frontend/account/select_server.h"
#include "frontend/account/session_prompt_handler.h"
#include "frontend/account/show_password.h"
#include "frontend/account/tester_patcher.h"
#include "frontend/account/visibility_password_manager.h"
#include "frontend/startup/scene_names.h"
#include "items/containers/instance_container.h"
#include "ui/dialog/dialog_layout.h"

namespace frontend {

namespace {

using engine::RectTransform;
using engine::Vector2;

// The layout below is sized for this count: three buttons 60 high with two gaps of 10 fill the 200
// high channel box. Four would need 270 and another starting offset.
constexpr int ChannelCount = 3;

// Sets no anchors, so the position counts from the anchor a new rectangle starts with.
RectTransform& Box(const char* name, RectTransform& parent, Vector2 position, Vector2 size) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// With the anchors on the parent's opposite corners, a size delta of zero makes the rectangle
// exactly as large as its parent, and it follows when the parent is resized.
RectTransform& FullScreen(const char* name, RectTransform& parent) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// Labels are 500 wide whatever their parent's size. Inside a 200 wide button that reaches 150 past
// each side, so the label must not take pointer input, or it would catch taps beside the control.
engine::Label* Text(const char* name, RectTransform& parent, Vector2 position) {
    auto& rect = Box(name, parent, position, {500, 50});
    auto* label = rect.gameObject().AddComponent<engine::Label>();
    label->raycastTarget = false;
    return label;
}

// Fields of a form share one column, so only the height varies. The label is made first because
// the input field needs it as its text component.
engine::InputField* Field(const char* name, RectTransform& parent, float y, bool password) {
    auto& rect = Box(name, parent, {0, y}, {400, 50});
    rect.gameObject().AddComponent<engine::Image>();
    auto* label = Text("Text", rect, {0, 0});
    auto* field = rect.gameObject().AddComponent<engine::InputField>();
    field->textComponent = label;
    if (password)
        field->SetContentType(engine::InputField::ContentType::Password);
    return field;
}

// Adds the image that gives the button a visible surface, but no caption; a caller that wants one
// adds a label as a child. The size is fixed at 200 by 60, so smaller buttons are resized after
// the call.
engine::Button* PressButton(const char* name, RectTransform& parent, Vector2 position) {
    auto& rect = Box(name, parent, position, {200, 60});
    rect.gameObject().AddComponent<engine::Image>();
    return rect.gameObject().AddComponent<engine::Button>();
}

// The response label sits in its panel, hidden until a reply is shown.
engine::Label* ResponseText(RectTransform& parent, float y) {
    // The label has to stay a direct child of this panel: the forms keep only the label and find
    // the panel to show or hide as the label's parent.
    auto& panel = Box("Response", parent, {0, y}, {500, 50});
    auto* label = Text("Text", panel, {0, 0});
    panel.gameObject().SetActive(false);
    return label;
}

// A show toggle inside a password field.
void ShowToggle(engine::InputField& field) {
    // Although a child of the field, the toggle stands left of it: the 400 wide field begins at
    // -200, and the toggle covers -250 to -210.
    auto& rect = Box("Show", RectTransform::Of(field.gameObject()), {-230, 0}, {40, 40});
    rect.gameObject().AddComponent<engine::Image>();
    auto* toggle = rect.gameObject().AddComponent<engine::Toggle>();
    auto* show = rect.gameObject().AddComponent<ShowPassword>();
    // The toggle and the component it calls share one object, so the captured pointer lasts as
    // long as the toggle does.
    toggle->onValueChanged.AddListener([show](bool on) {
        if (on)
            show->ShowPass();
        else
            show->HidePass();
    });
}

// The settings and outside-link buttons of a form.
template <typename Form>
void LinkButtons(Form& form, RectTransform& panel, float y, const std::string& website) {
    // A template, since the two forms are separate classes that merely offer methods of the same
    // names.
    auto* settings = PressButton("SettingsButton", panel, {-260, y});
    RectTransform::Of(settings->gameObject()).SetSizeDelta({80, 40});
    settings->onClick.AddListener([&form] { form.OpenSettings(); });
    auto* link = PressButton("LinkButton", panel, {260, y});
    RectTransform::Of(link->gameObject()).SetSizeDelta({80, 40});
    // The address is copied into the listener because the caller's string may be gone by the time
    // of a click. The form is held by reference and must outlive the button.
    link->onClick.AddListener([&form, website] { form.OpenURL(website); });
}

// The channel buttons of a server panel: one is chosen at a time, and the chosen one shows
// its indicator and the panel's connect button.
void ChannelButtons(RectTransform& panel, engine::GameObject& connect) {
    auto& channels = Box("Channels", panel, {0, 20}, {360, 200});
    for (int i = 0; i < ChannelCount; ++i) {
        const std::string name = "Channel" + std::to_string(i + 1);
        // Gives heights 70, 0 and -70: the row step of 70 is the button height of 60 plus a gap of
        // 10.
        auto* button = PressButton(name.c_str(), channels, {0, 70.f - 70.f * i});
        auto& rect = RectTransform::Of(button->gameObject());
        auto* indicator = &Box("Indicator", rect, {-110, 0}, {20, 20}).gameObject();
        indicator->SetActive(false);
        Text("Text", rect, {0, 0})->SetText("Channel " + std::to_string(i + 1));
        auto* channel = button->gameObject().AddComponent<SelectChannel>();
        channel->selected = button;
        channel->channelIndi = indicator;
        // The channels of a panel share this one button, so changing channel hides it and shows it
        // again at once.
        channel->connectBtn = &connect;
    }
}

}  // namespace

void BuildLoginScreen(const LoginScreenAddresses& addresses) {
    auto& root = RectTransform::Create(SceneNames::ClientLoginTemp);
    root.gameObject().AddComponent<engine::Canvas>();
    // Components wake once the scene is built, with their fields set.
    auto* loginBG = &FullScreen("LoginBG", root).gameObject();
    auto* registerBG = &FullScreen("RegisterBG", root).gameObject();
    // Matches the hidden register panel; the switcher later turns each background on and off
    // together with its form.
    registerBG->SetActive(false);
    // The screen opens on the server chooser; connecting to a server shows the login form.
    auto* mainScreen = &FullScreen("MainScreen", root).gameObject();
    auto& serverSelectRect = FullScreen("ServerSelect", root);
    auto* serverSelect = &serverSelectRect.gameObject();
    auto& servers = Box("Servers", serverSelectRect, {-300, -30}, {200, 400});
    // The layout group stacks whatever number of server buttons the switcher adds. Five buttons of
    // 60 with gaps of 10 need 340 of the 400 available; six would need 410.
    auto* column = servers.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    // Has no layout group, so the panels of different servers lie on the same spot and just the
    // chosen one is shown.
    auto& serverPanels = Box("ServerPanels", serverSelectRect, {200, -30}, {400, 400});

    auto& loginPanel = Box("LoginPanel", root, {0, 0}, {600, 500});
    // The forms' components sit outside their panels: their timers outlive a hidden panel.
    auto& forms = RectTransform::Create("Forms", &root);
    auto* login = forms.gameObject().AddComponent<ZORMobile::Authentication::LoginManager>();
    login->_gameIdField = Field("GameIdField", loginPanel, 100, false);
    login->_passwordIdField = Field("PasswordField", loginPanel, 30, true);
    auto* eye =
        PressButton("Eye", RectTransform::Of(login->_passwordIdField->gameObject()), {230, 0});
    auto* visibility = eye->gameObject().AddComponent<VisibilityPasswordManager>();
    eye->onClick.AddListener([visibility] { visibility->ShowHidePassword(); });
    auto* loginButton = PressButton("LoginButton", loginPanel, {0, -50});
    login->_button = loginButton;
    login->_responseMsgTxt = ResponseText(loginPanel, -120);
    auto* toRegister = PressButton("RegisterButton", loginPanel, {0, -190});
    LinkButtons(*login, loginPanel, -190, addresses.website);
    auto* sound = PressButton("SoundButton", loginPanel, {260, -250});
    RectTransform::Of(sound->gameObject()).SetSizeDelta({80, 40});
    sound->onClick.AddListener([login] { login->OnSoundMute(); });
    auto* autoLogin = PressButton("AutoLoginButton", loginPanel, {0, -250});
    autoLogin->onClick.AddListener([login] { login->AutoLogin(); });
    // A developer's way past the account web API.
    auto* holder = items::InstanceContainer::instance.get();
    // Decided once, while building: without an item container, or outside developer mode, the
    // button stays hidden, and a later change of the flag does not bring it back.
    autoLogin->gameObject().SetActive(holder && holder->isDevMode);
    // Stays hidden until the connect button of a server panel is pressed.
    loginPanel.gameObject().SetActive(false);

    // Rows step down by 70, from the user name at 300 to the back button at -260, so a new row
    // means moving those below it.
    auto& registerPanel = Box("RegisterPanel", root, {0, 0}, {600, 700});
    // Shares the object of the login form, which stays active. Its start timer, which hides the
    // initial loader, therefore runs even though the register panel is hidden.
    auto* form = forms.gameObject().AddComponent<ZORMobile::Authentication::RegisterManager>();
    form->_usernameField = Field("UsernameField", registerPanel, 300, false);
    form->_passwordField = Field("PasswordField", registerPanel, 230, true);
    form->_confirmPasswordField = Field("ConfirmPasswordField", registerPanel, 160, true);
    form->_pincodeField = Field("PincodeField", registerPanel, 90, true);
    form->_confirmPincodeField = Field("ConfirmPincodeField", registerPanel, 20, true);
    form->_emailAddressField = Field("EmailAddressField", registerPanel, -50, false);
    auto* registerButton = PressButton("RegisterButton", registerPanel, {0, -120});
    form->_responseMsgTxt = ResponseText(registerPanel, -190);
    auto* back = PressButton("BackButton", registerPanel, {0, -260});
    // Only the two password fields get a toggle; the PIN fields stay masked.
    ShowToggle(*form->_passwordField);
    ShowToggle(*form->_confirmPasswordField);
    LinkButtons(*form, registerPanel, -260, addresses.website);
    registerPanel.gameObject().SetActive(false);

    auto* webLoader = &FullScreen("WebLoader", root).gameObject();
    // Neither loader takes pointer input, so what lies beneath can still be pressed while one is
    // showing.
    webLoader->AddComponent<engine::Image>()->raycastTarget = false;
    webLoader->SetActive(false);
    // Left active on purpose: it covers the opening of the scene until the register form's one
    // second timer hides it.
    auto* initialLoader = &FullScreen("InitialLoader", root).gameObject();
    initialLoader->AddComponent<engine::Image>()->raycastTarget = false;

    auto& gateRect = Box("Gate", root, {0, 250}, {600, 100});
    auto* gate = gateRect.gameObject().AddComponent<TesterPatcher>();
    gate->apiUrl = addresses.settingsBase;
    gate->ipEchoUrl = addresses.ipEcho;
    gate->noticeTxt = Text("Notice", gateRect, {0, 0});
    gate->noticeTxt->SetText("A new version is available.");
    gate->noticeTxt->gameObject().SetActive(false);
    gate->downloadBtn = PressButton("DownloadButton", gateRect, {-150, -40});
    gate->downloadBtn->gameObject().SetActive(false);
    gate->updateBtn = PressButton("UpdateButton", gateRect, {150, -40});
    // The same button object the login form holds, so a change made through either reference shows
    // in both.
    gate->loginBtn = loginButton;

    // Its fields must be filled before it wakes, because waking copies the two templates below
    // into the two parents.
    auto* panels = root.gameObject().AddComponent<PanelEnabler>();
    panels->loginPanel = &loginPanel.gameObject();
    panels->registerPanel = &registerPanel.gameObject();
    panels->loginBG = loginBG;
    panels->registerBG = registerBG;
    panels->mainScreen = mainScreen;
    panels->serverSelect = serverSelect;
    panels->webLoader = webLoader;
    panels->initialLoader = initialLoader;
    panels->serverParent = &servers.gameObject().transform();
    panels->serverPanelParent = &serverPanels.gameObject().transform();
    // The builder captures nothing, so it does not depend on locals of this function when a copy
    // is made.
    panels->serverButton = engine::ObjectTemplate("ServerButton", [](engine::GameObject& o) {
        auto& rect = RectTransform::Of(o);
        rect.SetSizeDelta({200, 60});
        o.AddComponent<engine::Image>();
        auto* button = o.AddComponent<engine::Button>();
        auto* indicator = &Box("Indicator", rect, {-110, 0}, {20, 20}).gameObject();
        indicator->SetActive(false);
        Text("Text", rect, {0, 0});
        // The server panel is a separate copy, so its link to this component is set by the
        // switcher and not here.
        auto* select = o.AddComponent<SelectServer>();
        select->selected = button;
        select->serverIndicator = indicator;
    });
    panels->serverPanel = engine::ObjectTemplate("ServerPanel", [](engine::GameObject& o) {
        auto& rect = RectTransform::Of(o);
        rect.SetSizeDelta({400, 400});
        // Has to come before the channel captions: the switcher writes the server's name into the
        // first label it finds.
        Text("Text", rect, {0, 150});
        // The panel's first button; shown once a channel is chosen.
        auto* connect = PressButton("ConnectButton", rect, {0, -150});
        // The switcher attaches the connect action to the first button it finds, inactive ones
        // included. Were the channels built earlier, Channel1 would open the login form.
        connect->gameObject().SetActive(false);
        ChannelButtons(rect, connect->gameObject());
        o.SetActive(false);
    });

    auto* auth = root.gameObject().AddComponent<ZORMobile::Authentication::Authentication>();
    auth->loginManager = login;
    auth->registerManager = form;
    // The links run both ways: the forms send requests through this component, and it holds both
    // forms in turn.
    login->_auth = auth;
    form->_auth = auth;

    // These listeners come last because they capture the switcher and the account component, which
    // are created after the forms.
    loginButton->onClick.AddListener([login] { login->Login(); });
    registerButton->onClick.AddListener([form] { form->Register(); });
    toRegister->onClick.AddListener([panels] { panels->OnVisibleRegister(); });
    back->onClick.AddListener([panels] { panels->OnVisibleLogin(); });
    auth->OnLoginSuccess.AddListener([login] { login->LoginSucess(); });

    ui::BuildDialog(root);
}

// Both labels start without text and are handed to the handler as fields; being 50 high and
// centred 100 apart, they leave a gap of 50.
void BuildSessionPrompt() {
    auto& root = RectTransform::Create(SceneNames::GameSessionPrompt);
    root.gameObject().AddComponent<engine::Canvas>();
    auto* handler = root.gameObject().AddComponent<SessionPromptHandler>();
    handler->description = Text("Description", root, {0, 50});
    handler->countdownTxt = Text("Countdown", root, {0, -50});
}

}  // namespace frontend
