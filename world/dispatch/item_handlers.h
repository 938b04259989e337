#pragma once

namespace world {

class PlayerHandler;

// Sets the handlers of the ground drops, pick-up answers, slot and gold messages, the trade
// conversation, the locker gold and the upgrade results.
void InstallItemRoutes(PlayerHandler& handler);

}  // namespace world
