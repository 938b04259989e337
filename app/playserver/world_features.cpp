#include "app/playserver/combat.h"
#include "app/playserver/game_world.h"

namespace app {

// The rules the world serves beyond entry, movement, gates and chat; one line each.
void GameWorld::AddFeatures() {
    features_.push_back(std::make_unique<Combat>(*this));
}

}  // namespace app
