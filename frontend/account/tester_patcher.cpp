#include "frontend/account/tester_patcher.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "frontend/web/rest_web_client.h"
#include "items/containers/instance_container.h"
#include "models/data/json_serializer.h"
#include "net/player_modal_interface.h"
#include "net/server_heart_beat.h"
#include "ui/dialog/player_modal.h"

namespace frontend {

namespace {

bool Succeeded(const Response& r) {
    return r.StatusCode >= 200 && r.StatusCode < 300;
}

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool NetworkReachable() {
    if (auto* watch = net::ServerHeartBeat::instance.get())
        return watch->CheckInternetConnection();
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ShowObjectOf(engine::Component* component, bool shown) {
    if (component)
        component->gameObject().SetActive(shown);
}

}  // namespace

void TesterPatcher::Start() {
    if (auto* holder = items::InstanceContainer::instance.get(); holder && holder->isDevMode)
        return;
    if (!NetworkReachable()) {
        if (auto* modal = net::IPlayerModal::instance.get())
            modal->ShowDisconnectionModal();
        return;
    }
    StartTask(Gate());
}

engine::Task TesterPatcher::Gate() {
    co_await GateSteps();
    gateEnded_ = true;
}

engine::Task TesterPatcher::GateSteps() {
    auto address = std::make_shared<std::optional<Response>>();
    StartTask(RestWebClient::Instance().HttpGet(
        ipEchoUrl, [address](Response r) { *address = std::move(r); }));
    co_await engine::WaitUntil([&address] { return address->has_value(); });
    if (!Succeeded(**address)) {
        engine::Log::Error("Failed to get local IP address. Error: " +
                           (*address)->Error.value_or(""));
        co_return;
    }
    const std::string publicAddress = Trimmed((*address)->Data.value_or(""));

    auto settings = std::make_shared<std::optional<Response>>();
    StartTask(RestWebClient::Instance().HttpGet(
        apiUrl + SettingsFileName, [settings](Response r) { *settings = std::move(r); }));
    co_await engine::WaitUntil([&settings] { return settings->has_value(); });
    if (!Succeeded(**settings)) {
        engine::Log::Error("Failed to get version info. Error: " + (*settings)->Error.value_or(""));
        co_return;
    }
    ApplicationSetting setting;
    try {
        setting = ZOR::Mobile::Json::JsonSerializer::Deserialize<ApplicationSetting>(
            (*settings)->Data.value_or(""));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to read version info. Error: ") + e.what());
        co_return;
    }
    Apply(setting, publicAddress);
}

void TesterPatcher::Apply(const ApplicationSetting& setting, const std::string& publicAddress) {
    const auto& list = setting.ipWhitelisted;
    if (std::find(list.begin(), list.end(), publicAddress) != list.end())
        return;
    const bool current = setting.version == engine::Application::version();
    if (auto* login = loginBtn.get())
        login->SetEnabled(current);
    ShowObjectOf(noticeTxt.get(), !current);
    ShowObjectOf(downloadBtn.get(), !current);
    if (auto* update = updateBtn.get()) {
        update->onClick.AddListener([link = setting.downloadLink] {
            if (link.rfind("https://", 0) != 0) {
                engine::Log::Warning("The download link is not an https address; not opened");
                return;
            }
            engine::Application::OpenURL(link);
        });
    }
    if (setting.isMaintenance) {
        if (auto* modal = ui::PlayerModal::instance.get())
            modal->ShowGenericModal(setting.genericMessage);
    }
}

}  // namespace frontend
