/*
 * Loads the address asset and checks each entry at once, so that a bad address stops the load with
 * a message naming it instead of failing in a later request.
 */
#include "frontend/web/web_addresses.h"

#include <stdexcept>

#include "models/assets/json_asset_loader.h"

namespace frontend {
namespace {

void RequireWebAddress(const std::string& address, const char* what) {
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0)
        throw std::runtime_error(std::string("The ") + what + " address is not an http address.");
}

}  // namespace

std::shared_ptr<WebAddresses> WebAddresses::Load() {
    auto addresses = ZOR::Mobile::GameModels::JsonAssetLoader::Load<WebAddresses>(Path);
    RequireWebAddress(addresses->accountApi, "account web API");
    RequireWebAddress(addresses->settingsDocument, "settings document");
    RequireWebAddress(addresses->ipEcho, "IP echo");
    if (!addresses->website.empty())
        RequireWebAddress(addresses->website, "web page");
    if (addresses->pingTarget.empty() ||
        addresses->pingTarget.find_first_of("/: \t") != std::string::npos)
        throw std::runtime_error("The ping target is not a host.");
    return addresses;
}

}  // namespace frontend
