#include "frontend/account/api_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace frontend {

std::string APIManager::APIGetURL(ServiceType type) {
    auto found = std::find_if(_services.begin(), _services.end(),
                              [type](const Service& s) { return s.type == type; });
    if (found == _services.end()) {
        engine::Log::Error("No service found");
        return {};
    }
    return BaseURL + found->subUrl;
}

void APIManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void APIManager::Start() {
    BaseURL = _environment == APIEnvironment::PRODUCTION ? _prodBaseURL : _stagingBaseURL;
    _services = proxyServices;
    if (!instance)
        instance = this;
}

}  // namespace frontend
