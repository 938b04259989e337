/*
 * Loads the server list and checks its ports and worlds before handing it out; the first bad value
 * throws, so callers never receive a partly valid list.
 */
#include "frontend/startup/server_list_asset.h"

#include <stdexcept>

#include "models/assets/json_asset_loader.h"

namespace frontend {
namespace {

bool ValidPort(std::int32_t port) {
    return port > 0 && port <= 65535;
}

}  // namespace

std::shared_ptr<ServerListAsset> ServerListAsset::Load() {
    auto list = ZOR::Mobile::GameModels::JsonAssetLoader::Load<ServerListAsset>(Path);
    if (!ValidPort(list->portToConnect))
        throw std::runtime_error("The development port is out of range.");
    for (const auto& entry : list->mainServerAddress) {
        // Compared as a number, since the file can hold one outside the enum: 2 is Fury and
        // passes, 3 throws.
        auto world = static_cast<std::int32_t>(entry.serverName);
        if (world < 0 || world > static_cast<std::int32_t>(net::ServerList::Fury))
            throw std::runtime_error("The server list names an unknown world.");
        if (!ValidPort(entry.loginPort))
            throw std::runtime_error("A game server's port is out of range.");
    }
    return list;
}

}  // namespace frontend
