/*
 * Builds the server out of its account store, world data, web API and game world, and can write a
 * client data folder that points at it. The data is loaded first because both the start map and
 * the game world depend on it. Addresses are read back from the running parts, not from the
 * options, since a port option of 0 leaves the choice to the system.
 */
#include "app/playserver/play_server.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/playserver/account_routes.h"
#include "models/data/json_serializer.h"

namespace app {
namespace {

using ZOR::Mobile::Json::JsonValue;

// One test after writing is enough: a stream that failed to open stays failed, so that case throws
// here too.
void WriteJson(const std::filesystem::path& path, const JsonValue& value) {
    std::ofstream out(path, std::ios::trunc);
    out << value.dump(2) << "\n";
    if (!out)
        throw std::runtime_error("The play server cannot write " + path.string());
}

}  // namespace

PlayServer::PlayServer(Options options, GameWorld::Log log)
    : data_(WorldData::Load(options.dataPath)) {
    accounts_.SetGameMasters(options.gameMasters);
    api_ = std::make_unique<standins::AccountApiStandin>(
        standins::AccountApiStandin::Transport::Http, options.apiPort);
    StartPlace start;
    // When the data lacks the default start map, its first map is used; with no maps at all the
    // default stays.
    if (!data_.FindMap(start.map) && !data_.maps.empty())
        start.map = data_.maps.begin()->first;
    ServeAccountApi(*api_, accounts_, ApiBase, options.version, start);
    GameWorld::Options world;
    world.port = options.gamePort;
    world.monsterWalkSeconds = options.monsterWalkSeconds;
    world.monsterStrikes = options.monsterStrikes;
    world.combatSeed = options.combatSeed;
    world_ = std::make_unique<GameWorld>(accounts_, data_, world, std::move(log));
}

PlayServer::~PlayServer() {
    // The game world goes before the web API, and both go before the accounts and data they were
    // built with, which are destroyed as members afterwards.
    world_.reset();
    api_.reset();
}

void PlayServer::WriteClientData(const std::string& source, const std::string& destination) const {
    namespace fs = std::filesystem;
    if (fs::exists(destination))
        throw std::runtime_error("The client data folder " + destination + " exists already");
    // Subfolders are copied only with the recursive option. The source must hold the Frontend
    // folder, as the writes below replace files in it and create no folders.
    fs::copy(source, destination, fs::copy_options::recursive);
    const fs::path frontend = fs::path(destination) / "Resources/_ZORClient/Data/Frontend";
    WriteJson(frontend / "WebAddresses.json",
              {{"accountApi", api_->Url(ApiBase)},
               {"settingsDocument", api_->Url("/settings")},
               {"ipEcho", api_->Url(standins::AccountApiStandin::IpEchoPath)},
               {"pingTarget", "127.0.0.1"},
               {"website", api_->Url("/")}});
    JsonValue servers = JsonValue::array();
    // The list gets three entries, named 0, 1 and 2, and all lead to the one game server.
    for (int world = 0; world < 3; ++world)
        servers.push_back(
            {{"serverName", world}, {"loginAddress", "127.0.0.1"}, {"loginPort", gamePort()}});
    WriteJson(frontend / "ServerList.json", {{"developmentServerAddress", "127.0.0.1"},
                                             {"portToConnect", gamePort()},
                                             {"mainServerAddress", servers}});
}

}  // namespace app
