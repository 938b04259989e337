#pragma once

#include <vector>

#include "protocol/messages/requests/world_requests.h"
#include "ui/hud/game_connection.h"

namespace doubles {

// The game connection as the character screen uses it: open or not, and what was sent.
class RecordingGameConnection : public ui::IGameConnection {
public:
    using ValidationRequest = ZOR::Mobile::Server::Shared::Models::Requests::ValidationRequest;

    bool open = true;
    std::vector<ValidationRequest> validations;
    int otherMessages = 0;

    bool IsOpen() const override { return open; }
    void SendMessage(const IMessageData& message) override {
        if (auto* request = dynamic_cast<const ValidationRequest*>(&message))
            validations.push_back(*request);
        else
            ++otherMessages;
    }
    void Disconnect() override { open = false; }
};

}  // namespace doubles
