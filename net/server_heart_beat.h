#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace net {

// Watches whether the device reaches a network at all: a check when the component starts and
// every checkInterval seconds of game time; no network shows the disconnection dialog.
// Nothing is sent to the game server.
class ServerHeartBeat : public engine::Component {
public:
    static inline engine::Ref<ServerHeartBeat> instance;

    float checkInterval = 30.0f;

    // True unless the device reports the network as not reachable.
    bool CheckInternetConnection() const;
    void CheckConnectionAndLog();

    void Awake() override;
    void Start() override;

private:
    engine::Task CheckInternetConnectionPeriodically();
};

}  // namespace net
