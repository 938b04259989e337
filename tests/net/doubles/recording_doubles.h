#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "net/client.h"
#include "net/player_handler_interface.h"
#include "net/player_modal_interface.h"
#include "net/server_connector.h"
#include "net/thread_manager.h"
#include "protocol/messages/i_message_data.h"

namespace net::test {

using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;
using ZOR::Mobile::Server::Shared::Interface::IMessageData;

// Stands in for the world's message handler: records what the dispatch gate passes on.
class RecordingPlayerHandler : public engine::Component, public IPlayerHandler {
public:
    void Awake() override { IPlayerHandler::Instance.Set(this); }
    bool ProcessMessage(const std::shared_ptr<IMessageData>& message) override {
        received.push_back(message);
        return true;
    }
    std::vector<EventTypesEnum> types() const {
        std::vector<EventTypesEnum> out;
        for (auto& m : received)
            out.push_back(m->Type());
        return out;
    }
    std::vector<std::shared_ptr<IMessageData>> received;
};

// Stands in for the game-level dialogs: counts the disconnection dialogs shown.
class RecordingPlayerModal : public engine::Component, public IPlayerModal {
public:
    void Awake() override { IPlayerModal::instance.Set(this); }
    void ShowDisconnectionModal() override { ++disconnectionModals; }
    int disconnectionModals = 0;
};

// Stands in for the connection where the account flow connects.
class RecordingServerConnector : public IServerConnector {
public:
    struct Call {
        std::string host;
        std::int32_t port;
    };
    void ConnectToServer(const std::string& host, std::int32_t port,
                         ConnectCallback callback) override {
        calls.push_back({host, port});
        callbacks.push_back(std::move(callback));
    }
    std::vector<Call> calls;
    std::vector<ConnectCallback> callbacks;
};

// The world pump's network part: the queued actions first, the send buffer's flush last.
class WorldPump : public engine::Component {
public:
    Client* client = nullptr;
    void FixedUpdate() override {
        ThreadManager::UpdateMain();
        if (client)
            client->SendRemainingData();
    }
};

}  // namespace net::test
