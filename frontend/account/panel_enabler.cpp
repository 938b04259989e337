#include "frontend/account/panel_enabler.h"

#include "engine/platform/screen.h"
#include "net/client.h"

namespace frontend {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get())
        o->SetActive(shown);
}

void PanelEnabler::Awake() {
    instance = this;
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
