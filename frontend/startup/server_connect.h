#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace frontend {
class GameDataManager;
}

namespace ZORMobile::Networking {

// Developer entry scene: goes straight on to the character scene, without a loading screen.
class ServerConnect : public engine::Component {
public:
    engine::Ref<frontend::GameDataManager> gameDataManager;  // set in the scene, not read
    std::string RedirectScene;

    bool GetReconnecting() const { return Reconnecting; }
    void SetReconnecting(bool value) { Reconnecting = value; }

    void Awake() override;

private:
    bool Reconnecting = false;
};

}  // namespace ZORMobile::Networking
