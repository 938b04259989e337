#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "net/server_list.h"

namespace frontend {

// The login screen's panels and the world choice.
class PanelEnabler : public engine::Component {
public:
    static inline engine::Ref<PanelEnabler> instance;

    engine::Ref<engine::GameObject> loginPanel;
    engine::Ref<engine::GameObject> registerPanel;
    engine::Ref<engine::GameObject> loginBG;
    engine::Ref<engine::GameObject> registerBG;
    engine::Ref<engine::GameObject> mainScreen;
    engine::Ref<engine::GameObject> serverSelect;
    engine::Ref<engine::GameObject> webLoader;
    engine::Ref<engine::GameObject> initialLoader;
    // One button and one panel per entry of the server list.
    engine::ObjectTemplate serverButton;
    engine::ObjectTemplate serverPanel;
    engine::Ref<engine::Transform> serverParent;
    engine::Ref<engine::Transform> serverPanelParent;

    void Awake() override;

    void ServerConnect();
    void SelectedServerChannel(net::ServerList world);
    void TapPanel();
    void OnVisibleRegister();
    void OnVisibleLogin();
};

// The world's name as the server list writes it.
const char* ServerName(net::ServerList world);

// Shows or hides an object that may be gone.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

}  // namespace frontend
