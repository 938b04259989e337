#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/playserver/account_store.h"
#include "engine/math/vector.h"
#include "models/assets/mob_npc_object.h"
#include "models/shared/s_native_id.h"

namespace app {

// What the server holds of one player in the world.
struct PlayerRecord {
    std::uint16_t clientId = 0;
    std::string name;
    std::string characterId;
    std::uint16_t map = 0;
    engine::Vector3 position;
    bool inView = false;
};

struct CrowRecord {
    std::uint16_t clientId = 0;
    ZOR::Mobile::GameModels::SNativeID mobId;
    std::uint16_t map = 0;
    engine::Vector3 position;
    bool npc = false;
    std::uint16_t hp = 0;
};

// One connection to the game server.
struct PlaySession {
    std::size_t connection = 0;
    bool validated = false;
    AccountStore::Account account;
    PlayerRecord record;
    std::shared_ptr<const AccountStore::CharData> character;
};

// A monster or NPC of the sample data.
struct PlayCrow {
    CrowRecord record;
    const ZOR::Mobile::GameModels::MobNpcObject* definition = nullptr;
    std::vector<engine::Vector3> walk;
    std::size_t nextWalk = 0;
    std::uint16_t hp = 0;
    bool fighting = false;  // holds its ground while it fights
};

}  // namespace app
