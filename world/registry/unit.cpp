/*
 * Gives the HUD hub the transform of a unit whose object also has an ILocalPlayer component.
 */
#include "world/registry/unit.h"

#include "ui/hud/i_hud_hub.h"
#include "world/actors/i_local_player.h"

namespace world {

void Unit::Start() {
    if (!GetComponent<ILocalPlayer>())
        return;
    if (ui::IHudHub* hub = ui::IHudHub::Instance.get())
        hub->SetPlayerCoordinate(engine::Ref<engine::Transform>(&transform()));
}

}  // namespace world
