/*
 * Polls the platform's reachability from a task that Start launches, and reports each result as a
 * log line or a dialog.
 */
#include "net/server_heart_beat.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "net/player_modal_interface.h"

namespace net {

bool ServerHeartBeat::CheckInternetConnection() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ServerHeartBeat::CheckConnectionAndLog() {
    if (CheckInternetConnection()) {
        engine::Log::Info("Internet Connected.");
        return;
    }
    // With no dialog published in the slot, the outage is only logged.
    if (IPlayerModal* modal = IPlayerModal::instance.get()) {
        modal->ShowDisconnectionModal();
    } else {
        engine::Log::Warning("No internet connection.");
    }
}

void ServerHeartBeat::Awake() {
    instance = engine::Ref<ServerHeartBeat>(this);
}

void ServerHeartBeat::Start() {
    StartTask(CheckInternetConnectionPeriodically());
}

engine::Task ServerHeartBeat::CheckInternetConnectionPeriodically() {
    for (;;) {
        // Checked before the first wait, so an outage at start shows at once; checkInterval is
        // read anew each round.
        CheckConnectionAndLog();
        co_await engine::WaitForSeconds(checkInterval);
    }
}

}  // namespace net
