#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"

namespace frontend {

// The addresses the client talks to, "_ZORClient/Data/Frontend/WebAddresses.json":
//   {
//     "accountApi": "http://127.0.0.1:8080/api",        account web API base address
//     "settingsDocument": "http://127.0.0.1:8080/settings",  version gate's settings document
//     "ipEcho": "http://127.0.0.1:8080/ip",              public IP-echo service
//     "pingTarget": "127.0.0.1",                         host the HUD pings
//     "website": "http://127.0.0.1:8080/"                the outside-link buttons' page
//   }
// Every address is an http or https address (the page may be left out); the ping target is
// a bare host.
class WebAddresses : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/Frontend/WebAddresses";

    std::string accountApi;
    std::string settingsDocument;
    std::string ipEcho;
    std::string pingTarget;
    std::string website;

    // Throws std::runtime_error when the asset is missing or does not fit.
    static std::shared_ptr<WebAddresses> Load();

    static auto JsonProperties() {
        using R = WebAddresses;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("accountApi", &R::accountApi),
                          Member("settingsDocument", &R::settingsDocument),
                          Member("ipEcho", &R::ipEcho), Member("pingTarget", &R::pingTarget),
                          Member("website", &R::website)};
    }
};

}  // namespace frontend
