#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"

namespace frontend {

// The client's settings asset, "_ZORClient/Data/Frontend/ClientSettings.json":
//   {
//     "isDev": false,                  start-up: open "ServerEntry" instead of the login scene
//     "isDevelopmentMode": false,      game connection: use the development host and port
//     "isDevMode": false,              container holder: skip the version and maintenance gate
//     "webRequestTimeoutSeconds": 30,  a web request that takes longer reports status 0
//     "pingAddress": "1.1.1.1"         the public IPv4 address the HUD pings
//   }
// Missing keys keep the defaults shown; the time-out must be above 0.
class ClientSettings : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/Frontend/ClientSettings";

    bool isDev = false;
    bool isDevelopmentMode = false;
    bool isDevMode = false;
    double webRequestTimeoutSeconds = 30;
    std::string pingAddress = "1.1.1.1";

    // Throws std::runtime_error when the asset is missing or does not fit.
    static std::shared_ptr<ClientSettings> Load();

    static auto JsonProperties() {
        using R = ClientSettings;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("isDev", &R::isDev),
                          Member("isDevelopmentMode", &R::isDevelopmentMode),
                          Member("isDevMode", &R::isDevMode),
                          Member("webRequestTimeoutSeconds", &R::webRequestTimeoutSeconds),
                          Member("pingAddress", &R::pingAddress)};
    }
};

}  // namespace frontend
