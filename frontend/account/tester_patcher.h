#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "models/data/json_property.h"

namespace frontend {

// The login screen's version and maintenance gate. It only steers the screen: the server must
// enforce versions and maintenance itself.
class TesterPatcher : public engine::Component {
public:
    static constexpr const char* SettingsFileName = "ApplicationSettings.php";

    struct ApplicationSetting {
        std::string version;
        std::string downloadLink;
        bool isMaintenance = false;
        std::string genericMessage;
        std::vector<std::string> ipWhitelisted;
        static auto JsonProperties() {
            using R = ApplicationSetting;
            using ZOR::Mobile::Json::Member;
            return std::tuple{Member("version", &R::version),
                              Member("downloadLink", &R::downloadLink),
                              Member("isMaintenance", &R::isMaintenance),
                              Member("genericMessage", &R::genericMessage),
                              Member("ipWhitelisted", &R::ipWhitelisted)};
        }
    };

    std::string apiUrl;     // ends with its separator; the file name is appended
    std::string ipEchoUrl;  // the public IP-echo service
    engine::Ref<engine::Label> noticeTxt;
    engine::Ref<engine::Button> downloadBtn;
    engine::Ref<engine::Button> updateBtn;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Label> debugTxt;

    void Start() override;
    // The gate has had its answers (or given up on them).
    bool gateEnded() const { return gateEnded_; }

private:
    engine::Task Gate();
    engine::Task GateSteps();
    void Apply(const ApplicationSetting& setting, const std::string& publicAddress);

    bool gateEnded_ = false;
};

}  // namespace frontend
