#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frontend/data/maintenance_keys.h"
#include "frontend/startup/loader_view.h"

namespace frontend {

// What the host hands to the front end's scenes: the loading screens' widgets and the
// keyboard. Both may be missing (a headless run).
struct FrontEndHost {
    std::function<std::shared_ptr<LoaderView>(const std::string& screenName)> loaderView;
    std::shared_ptr<MaintenanceKeys> keys;
};

// Registers every front-end scene by its name; "Init" is the first of the build.
void RegisterFrontEndScenes(FrontEndHost host = {});

}  // namespace frontend
