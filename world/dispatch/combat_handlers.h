#pragma once

namespace world {

class PlayerHandler;
class MessageRoutes;

// The handlers of fights, skills, character progress and gestures.
void InstallCombatRoutes(PlayerHandler& handler, MessageRoutes& routes);

}  // namespace world
