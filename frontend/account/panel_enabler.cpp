/*
 * Switches the login scene's panels and fills the server chooser from the network client's list.
 * On waking it copies a button and a panel for each entry and links them; pressing the button
 * stores that world in the client, and the panel's connect button swaps the chooser for the login
 * form. Moving between the forms also turns the screen, portrait for registration and landscape
 * for login.
 */
#include "frontend/account/panel_enabler.h"

#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/account/select_server.h"
#include "net/client.h"

namespace frontend {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get())
        o->SetActive(shown);
}

const char* ServerName(net::ServerList world) {
    switch (world) {
        case net::ServerList::Strife:
            return "Strife";
        case net::ServerList::Havoc:
            return "Havoc";
        case net::ServerList::Fury:
            return "Fury";
    }
    // A value outside the three worlds gives empty text instead of null, so the result can go
    // straight into a label.
    return "";
}

void PanelEnabler::Awake() {
    instance = this;
    auto* client = net::Client::Instance.get();
    // Without a client the chooser stays empty, but the instance is already published, so the
    // forms can still reach the panels.
    if (!client)
        return;
    for (const auto& entry : client->mainServerAddress) {
        auto* button = engine::Object::Instantiate(serverButton, serverParent.get());
        auto* panel = engine::Object::Instantiate(serverPanel, serverPanelParent.get());
        const net::ServerList world = entry.serverName;
        if (auto* select = button->GetComponent<SelectServer>())
            select->serverPanel = panel;
        // The search includes inactive objects because the panel's template ends hidden.
        for (auto* holder : {button, panel}) {
            if (auto* label = holder->GetComponentInChildren<engine::Label>(true))
                label->SetText(ServerName(world));
        }
        if (auto* click = button->GetComponent<engine::Button>())
            click->onClick.AddListener([this, world] { SelectedServerChannel(world); });
        if (auto* connect = panel->GetComponentInChildren<engine::Button>(true))
            connect->onClick.AddListener([this] { ServerConnect(); });
    }
}

void PanelEnabler::ServerConnect() {
    SetShown(loginPanel, true);
    SetShown(mainScreen, false);
    SetShown(serverSelect, false);
}

void PanelEnabler::SelectedServerChannel(net::ServerList world) {
    if (auto* client = net::Client::Instance.get())
        client->selectedServer = world;
}

void PanelEnabler::TapPanel() {
    SelectedServerChannel(net::ServerList::Strife);
}

void PanelEnabler::OnVisibleRegister() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    SetShown(registerPanel, true);
    SetShown(registerBG, true);
    SetShown(loginPanel, false);
    SetShown(loginBG, false);
}

void PanelEnabler::OnVisibleLogin() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Landscape);
    SetShown(loginPanel, true);
    SetShown(loginBG, true);
    SetShown(registerPanel, false);
    SetShown(registerBG, false);
}

}  // namespace frontend
