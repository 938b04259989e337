#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/playserver/account_store.h"
#include "app/playserver/game_world.h"
#include "app/playserver/world_data.h"
#include "tests/standins/account_api_standin.h"

namespace app {

// The local play server: the account web API and one game server on 127.0.0.1, serving the
// sample data. For development and demonstration only.
class PlayServer {
public:
    struct Options {
        std::string dataPath = "data";
        int apiPort = 0;             // 0: the system chooses
        std::uint16_t gamePort = 0;  // 0: the system chooses
        std::string version;         // the client version the settings document names
        std::vector<std::string> gameMasters;
        double monsterWalkSeconds = 4.0;
        bool monsterStrikes = true;
        std::uint32_t combatSeed = 0;
    };
    static constexpr const char* ApiBase = "/api";

    PlayServer(Options options, GameWorld::Log log);
    ~PlayServer();

    int apiPort() const { return api_->port(); }
    std::uint16_t gamePort() const { return world_->port(); }
    std::string ApiUrl(const std::string& path) const { return api_->Url(path); }
    AccountStore& accounts() { return accounts_; }
    GameWorld& world() { return *world_; }

    // Copies the client's data folder `source` to `destination` with its web addresses and
    // server list pointing at this server. `destination` must not exist yet.
    void WriteClientData(const std::string& source, const std::string& destination) const;

private:
    AccountStore accounts_;
    WorldData data_;
    std::unique_ptr<standins::AccountApiStandin> api_;
    std::unique_ptr<GameWorld> world_;
};

}  // namespace app
