/*
 * Loads the settings and returns them only with a positive time-out.
 */
#include "frontend/startup/client_settings.h"

#include <stdexcept>

#include "models/assets/json_asset_loader.h"

namespace frontend {

std::shared_ptr<ClientSettings> ClientSettings::Load() {
    auto settings = ZOR::Mobile::GameModels::JsonAssetLoader::Load<ClientSettings>(Path);
    // The negated test also catches NaN, which "<= 0" would let through; 0 throws, 0.5 passes.
    if (!(settings->webRequestTimeoutSeconds > 0))
        throw std::runtime_error("The web request time-out must be above 0 seconds.");
    return settings;
}

}  // namespace frontend
