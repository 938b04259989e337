// The receive path under load: a stand-in server streams a mix of server messages over
// loopback as fast as it can; the client cuts, decodes and queues them on its worker thread and
// the main thread drains the queue.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/stepper.h"
#include "net/client.h"
#include "net/player_handler_interface.h"
#include "net/thread_manager.h"
#include "net/union_message_codec.h"
#include "protocol/messages/messages.h"
#include "tests/standins/game_server_standin.h"

namespace net {
namespace {

namespace Responses = ZOR::Mobile::Server::Shared::Models::Responses;
using Clock = std::chrono::steady_clock;
using ZOR::Mobile::Server::Shared::Interface::IMessageData;

class CountingHandler : public engine::Component, public IPlayerHandler {
public:
    void Awake() override { IPlayerHandler::Instance.Set(this); }
    bool ProcessMessage(const std::shared_ptr<IMessageData>&) override {
        if (++count == expected)
            lastRunAt = Clock::now();
        return true;
    }
    std::size_t count = 0;
    std::size_t expected = 0;
    Clock::time_point lastRunAt;
};

// What a busy map sends: movement, combat and state broadcasts, now and then a chat line
// (long enough to travel compressed).
std::vector<std::uint8_t> MixedStream(std::size_t messages) {
    UnionMessageCodec codec;
    Responses::GoToPositionResponse move;
    move.ClientId = 12;
    move.TargetPosition = {101.5f, 0.0f, -44.25f};
    move.CurrentPosition = {99.0f, 0.0f, -40.0f};
    move.ActState = 3;
    Responses::MobGoToPositionResponse mobMove;
    mobMove.ClientId = 1500;
    mobMove.TargetPosition = {12.0f, 1.0f, 13.0f};
    mobMove.Position = {10.0f, 1.0f, 11.0f};
    Responses::PlayerAttackDamageBroadcastResponse hit;
    hit.TargetID = 1400;
    hit.Damage = 321;
    hit.ClientId = 30;
    Responses::MobDamageResponse mobHit;
    mobHit.TargetId = 12;
    mobHit.Damage = 77;
    mobHit.NewHP = 1200;
    Responses::ActionResponse action;
    action.ClientId = 44;
    Responses::GeneralChatResponse chat;
    chat.Message =
        "Anyone up for the dungeon run tonight? Need a healer and two more damage dealers.";
    chat.SenderName = "Wanderer";
    chat.ClientId = 8;
    const IMessageData* mix[] = {&move,    &mobMove, &hit, &move, &mobHit,
                                 &mobMove, &action,  &hit, &move, &chat};

    std::vector<std::uint8_t> stream;
    for (std::size_t i = 0; i < messages; ++i) {
        const std::vector<std::uint8_t> payload = codec.Serialize(*mix[i % std::size(mix)]);
        stream.push_back(static_cast<std::uint8_t>(payload.size() & 0xFF));
        stream.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
        stream.insert(stream.end(), payload.begin(), payload.end());
    }
    return stream;
}

void BM_ReceiveMixedStream(benchmark::State& state) {
    const auto messages = static_cast<std::size_t>(state.range(0));
    auto previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    {
        engine::testing::Stepper stepper;
        standins::GameServerStandin server;
        auto* client = engine::GameObject::Create("Network")->AddComponent<Client>();
        auto* handler =
            engine::GameObject::Create("PlayerHandler")->AddComponent<CountingHandler>();
        ThreadManager::UpdateMain();

        std::optional<bool> connected;
        client->ConnectToServer("127.0.0.1", server.port(), [&](bool ok) { connected = ok; });
        const auto connectDeadline = Clock::now() + std::chrono::seconds(10);
        while (!connected && Clock::now() < connectDeadline)
            stepper.Step(0.0);
        if (connected != true || !server.WaitForConnections(1)) {
            state.SkipWithError("could not connect to the stand-in server");
            engine::Log::SetSink(previousSink);
            return;
        }
        const std::vector<std::uint8_t> stream = MixedStream(messages);

        // One more message on an idle connection: the time from its last byte leaving the
        // server to its action running on the main thread.
        const std::vector<std::uint8_t> single(stream.begin(),
                                               stream.begin() + 2 + stream[0] + (stream[1] << 8));

        double latencyTotal = 0;
        for (auto _ : state) {
            handler->count = 0;
            handler->expected = messages;
            std::thread sender([&] { server.Send(0, stream); });
            const auto deadline = Clock::now() + std::chrono::seconds(30);
            while (handler->count < messages && Clock::now() < deadline)
                ThreadManager::UpdateMain();
            sender.join();

            state.PauseTiming();
            handler->expected = messages + 1;
            // Taken before the write: the stand-in's hand-off to its thread is counted in.
            const Clock::time_point lastByteAt = Clock::now();
            server.Send(0, single);
            while (handler->count < messages + 1 && Clock::now() < deadline)
                ThreadManager::UpdateMain();
            latencyTotal +=
                std::chrono::duration<double, std::micro>(handler->lastRunAt - lastByteAt).count();
            state.ResumeTiming();

            if (handler->count < messages + 1) {
                state.SkipWithError("messages were lost");
                break;
            }
        }
        state.counters["messages_per_second"] = benchmark::Counter(
            static_cast<double>(messages), benchmark::Counter::kIsIterationInvariantRate);
        state.counters["last_byte_to_action_us"] =
            latencyTotal /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["bytes_per_message"] =
            static_cast<double>(stream.size()) / static_cast<double>(messages);
    }
    engine::Log::SetSink(previousSink);
}
BENCHMARK(BM_ReceiveMixedStream)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace net
