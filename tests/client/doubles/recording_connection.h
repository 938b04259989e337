#pragma once

#include <functional>
#include <string>
#include <vector>

#include "models/enums/enum_names.h"
#include "protocol/messages/requests/combat_requests.h"
#include "ui/hud/game_connection.h"

namespace doubles {

// Records each request by its type name, and "Disconnect".
class RecordingConnection : public ui::IGameConnection {
public:
    std::vector<std::string> sent;
    std::vector<ZOR::Mobile::GameModels::CharStats> statsRequests;
    // Runs inside Disconnect, so a test can see what else had happened by then.
    std::function<void()> onDisconnect;

    bool IsOpen() const override { return true; }
    void SendMessage(const IMessageData& message) override {
        sent.push_back(ZOR::Mobile::Enumerators::ToString(message.Type()));
        using ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireStatsUpRequest;
        if (const auto* stats = dynamic_cast<const PlayerRequireStatsUpRequest*>(&message))
            statsRequests.push_back(stats->Stats);
    }
    void Disconnect() override {
        sent.push_back("Disconnect");
        if (onDisconnect)
            onDisconnect();
    }
};

}  // namespace doubles
