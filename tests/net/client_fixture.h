#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "net/client.h"
#include "net/message_codec.h"
#include "net/thread_manager.h"
#include "tests/net/doubles/fake_codec.h"
#include "tests/net/doubles/recording_doubles.h"
#include "tests/standins/game_server_standin.h"

namespace net::test {

using Bytes = std::vector<std::uint8_t>;
using StatusEnum = ZOR::Mobile::Server::Shared::Enums::StatusEnum;

// A client in a scene with the world pump's network part, the recording handler and dialog,
// and a stand-in game server on 127.0.0.1.
class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ThreadManager::UpdateMain();  // the queue outlives every test
        client->SetCodec(Codec());
        pump->client = client;
        stepper.Step();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (auto& line : log.lines())
                std::cerr << "log: " << line.text << "\n";
        }
    }

    virtual std::shared_ptr<const MessageCodec> Codec() { return std::make_shared<FakeCodec>(); }

    // Connects to `port` (the stand-in's by default) and runs frames until the callback ran.
    // Those frames take no game time: the connect is judged by real sockets, not by how fast
    // the frames go.
    std::optional<bool> Connect(std::optional<std::uint16_t> port = std::nullopt) {
        // Shared: should the wait give up, a late callback must not write to a dead local.
        auto result = std::make_shared<std::optional<bool>>();
        client->ConnectToServer("127.0.0.1", port.value_or(server.port()),
                                [result](bool ok) { *result = ok; });
        StepUntil([&] { return result->has_value(); }, 0.0);
        return *result;
    }

    // Connected, and the stand-in has accepted `connections` clients so far.
    bool Connected(std::size_t connections = 1) {
        return Connect() == true && server.WaitForConnections(connections);
    }

    // Runs frames of `frameSeconds` (physics steps with the default, so the queue runs and the
    // send buffer is flushed) until the condition holds, for at most thirty seconds of real time
    // (generous: a loaded machine under the sanitizers is slow, and success returns at once).
    bool StepUntil(const std::function<bool()>& condition, double frameSeconds = 1.0 / 60.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            if (condition())
                return true;
            stepper.Step(frameSeconds);
        }
        return condition();
    }

    bool ServerReceives(std::size_t connection, const Bytes& expected) {
        return StepUntil([&] { return server.Received(connection).size() >= expected.size(); }) &&
               server.Received(connection) == expected;
    }

    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
    standins::GameServerStandin server;
    engine::GameObject* root = engine::GameObject::Create("Network");
    Client* client = root->AddComponent<Client>();
    WorldPump* pump = root->AddComponent<WorldPump>();
    RecordingPlayerHandler* handler =
        engine::GameObject::Create("PlayerHandler")->AddComponent<RecordingPlayerHandler>();
    RecordingPlayerModal* modal =
        engine::GameObject::Create("PlayerModal")->AddComponent<RecordingPlayerModal>();
};

}  // namespace net::test
