#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frontend/startup/loader_view.h"

namespace frontend {

// What the host hands to the front end's scenes: the loading screens' widgets, when it draws
// them (none on a headless run).
struct FrontEndHost {
    std::function<std::shared_ptr<LoaderView>(const std::string& screenName)> loaderView;
};

// Registers every front-end scene by its name; "Init" is the first of the build.
void RegisterFrontEndScenes(FrontEndHost host = {});

}  // namespace frontend
