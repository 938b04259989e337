#include "app/playserver/game_world.h"

namespace app {

// The rules the world serves beyond entry, movement, gates and chat; one line each.
void GameWorld::AddFeatures() {}

}  // namespace app
