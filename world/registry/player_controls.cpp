/*
 * Finds the connection object for the shared client at scene start, then keeps asking the player
 * handler for the own unit on each fixed step until the HUD has a player position.
 */
#include "world/registry/player_controls.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "ui/hud/i_hud_hub.h"
#include "world/registry/player_handler.h"

namespace world {

void PlayerControls::Awake() {
    engine::GameObject* connection = engine::GameObject::Find("ServerConnection");
    if (!connection) {
        engine::Log::Info("Client object not found");
        // Without the connection object the login scene is loaded. An object lacking the client
        // component only logs, and `client` keeps its earlier value.
        engine::SceneManager::LoadScene("ClientLoginTemp");
        return;
    }
    net::Client* found = connection->GetComponent<net::Client>();
    if (!found) {
        engine::Log::Info("Couldn't find client script");
        return;
    }
    client = engine::Ref<net::Client>(found);
}

void PlayerControls::FixedUpdate() {
    ui::IHudHub* hub = ui::IHudHub::Instance.get();
    // A missing hub counts as no position. Asking repeatedly is cheap, since CreateMyUnit returns
    // at once when the own unit exists.
    if (hub && hub->playerCoordinate())
        return;
    if (PlayerHandler* handler = PlayerHandler::Instance.get())
        handler->CreateMyUnit();
}

}  // namespace world
