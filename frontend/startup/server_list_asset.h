#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"
#include "net/client_server_address.h"

namespace frontend {

// The game servers, "_ZORClient/Data/Frontend/ServerList.json":
//   {
//     "developmentServerAddress": "127.0.0.1",   host used in development mode
//     "portToConnect": 55334,                      its port
//     "mainServerAddress": [                       one entry per world, in button order
//       { "serverName": 0, "loginAddress": "127.0.0.1", "loginPort": 55334 }
//     ]
//   }
// serverName is a world: 0 Strife, 1 Havoc, 2 Fury. Ports are 1..65535.
class ServerListAsset : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/Frontend/ServerList";

    std::string developmentServerAddress;
    std::int32_t portToConnect = 55334;
    std::vector<net::ClientServerAddress> mainServerAddress;

    // Throws std::runtime_error when the asset is missing or does not fit.
    static std::shared_ptr<ServerListAsset> Load();

    static auto JsonProperties() {
        using R = ServerListAsset;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("developmentServerAddress", &R::developmentServerAddress),
                          Member("portToConnect", &R::portToConnect),
                          Member("mainServerAddress", &R::mainServerAddress)};
    }
};

}  // namespace frontend

namespace ZOR::Mobile::Json {
template <>
struct JsonRecord<net::ClientServerAddress> {
    static auto Properties() {
        using R = net::ClientServerAddress;
        return std::tuple{Member("serverName", &R::serverName),
                          Member("loginAddress", &R::loginAddress),
                          Member("loginPort", &R::loginPort)};
    }
};
}  // namespace ZOR::Mobile::Json
