#include "app/playserver/combat.h"
#include "app/playserver/game_world.h"
#include "app/playserver/inventory.h"
#include "app/playserver/locker.h"
#include "app/playserver/shop.h"
#include "app/playserver/trade.h"
#include "app/playserver/upgrade.h"

namespace app {

// The rules the world serves beyond entry, movement, gates and chat; one line each.
void GameWorld::AddFeatures() {
    features_.push_back(std::make_unique<Combat>(*this));
    features_.push_back(std::make_unique<Trade>(*this));
    features_.push_back(std::make_unique<Inventory>(*this));
    features_.push_back(std::make_unique<NpcShop>(*this));
    features_.push_back(std::make_unique<Locker>(*this));
    features_.push_back(std::make_unique<ItemUpgrade>(*this));
}

}  // namespace app
