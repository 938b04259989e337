#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "net/client.h"

namespace world {

// Scene component of the game scenes: keeps the connection for the position reports and asks
// for the own unit while the HUD has no own-player position.
class PlayerControls : public engine::Component {
public:
    static inline engine::Ref<net::Client> client;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace world
