#include "app/playserver/game_world.h"
#include "app/playserver/trade.h"

namespace app {

// The rules the world serves beyond entry, movement, gates and chat; one line each.
void GameWorld::AddFeatures() {
    features_.push_back(std::make_unique<Trade>(*this));
}

}  // namespace app
