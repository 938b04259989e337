// The receive path under load: a stand-in server streams a mix of server messages over
// loopback as fast as it can; the client cuts, decodes and queues them on its worker thread and
// the main thread drains the queue once a frame. A plain recv() loop on the same socket settings
// is the ceiling.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/stepper.h"
#include "models/constants/game_define.h"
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

std::size_t FrameLength(const std::vector<std::uint8_t>& stream, std::size_t at) {
    return 2 + (stream[at] | (stream[at + 1] << 8));
}

// The game loop's hand-off: the main thread drains the queue once per frame of `frame`, and
// sleeps in between, while the worker cuts and decodes. A run is timed from the first write to
// the last message's action, so a frame's sleep after the work is not counted. A frame that overran
// its budget is followed by the next one at once, without catching up on the frames it missed.
void RunFrames(CountingHandler& handler, std::size_t until, std::chrono::microseconds frame,
               Clock::time_point deadline) {
    auto nextFrame = Clock::now();
    while (handler.count < until && Clock::now() < deadline) {
        ThreadManager::UpdateMain();
        nextFrame = std::max(nextFrame + frame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void BM_ReceiveMixedStream(benchmark::State& state) {
    const auto messages = static_cast<std::size_t>(state.range(0));
    const std::chrono::microseconds frame(state.range(1));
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
                                               stream.begin() + FrameLength(stream, 0));

        // One untimed burst with the heap counted, on every thread. The stand-in's Send waits
        // for the whole stream, so it writes from a thread of its own, as in the timed runs: the
        // main thread keeps running its frames meanwhile.
        double allocationsPerMessage = 0;
        {
            handler->count = 0;
            handler->expected = messages;
            bench::HeapCounter counter;
            std::thread sender([&] { server.Send(0, stream); });
            RunFrames(*handler, messages, frame, Clock::now() + std::chrono::seconds(30));
            sender.join();
            allocationsPerMessage =
                static_cast<double>(counter.Since().allocations) / static_cast<double>(messages);
        }

        double latencyTotal = 0;
        for (auto _ : state) {
            handler->count = 0;
            handler->expected = messages;
            const Clock::time_point start = Clock::now();
            std::thread sender([&] { server.Send(0, stream); });
            const auto deadline = start + std::chrono::seconds(30);
            RunFrames(*handler, messages, frame, deadline);
            sender.join();
            // Until the last message's action ran: the rest of that frame's sleep is no work.
            state.SetIterationTime(
                std::chrono::duration<double>(handler->lastRunAt - start).count());

            handler->expected = messages + 1;
            // Taken before the write: the stand-in's hand-off to its thread is counted in.
            const Clock::time_point lastByteAt = Clock::now();
            server.Send(0, single);
            RunFrames(*handler, messages + 1, frame, deadline);
            latencyTotal +=
                std::chrono::duration<double, std::micro>(handler->lastRunAt - lastByteAt).count();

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
        state.counters["allocs/msg"] = allocationsPerMessage;
    }
    engine::Log::SetSink(previousSink);
}
// Frames of 1 ms and of 60 per second. A run ends on a frame, so it is long enough (about 35
// frames of 60 per second) for the wait to the last one to stay small beside the work.
BENCHMARK(BM_ReceiveMixedStream)
    ->Args({1000000, 1000})
    ->Args({1000000, 16667})
    ->ArgNames({"messages", "frame_us"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The ceiling: the same stream from the same stand-in, read by a plain blocking recv() loop on a
// socket with the client's settings (2048-byte buffers set before connecting, no delay) in reads
// of at most 2048 bytes, frames only counted.
void BM_RawRecvMixedStream(benchmark::State& state) {
    const auto messages = static_cast<std::size_t>(state.range(0));
    standins::GameServerStandin server;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int bufferSize = ZOR::Mobile::Constants::GameDefine::MaxReceiveBufferSize;
    const int sendSize = ZOR::Mobile::Constants::GameDefine::MaxSendBufferSize;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendSize, sizeof sendSize);
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !server.WaitForConnections(1)) {
        state.SkipWithError("could not connect to the stand-in server");
        if (fd >= 0)
            ::close(fd);
        return;
    }
    const std::vector<std::uint8_t> stream = MixedStream(messages);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bufferSize));

    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::thread sender([&] { server.Send(0, stream); });
        std::size_t frames = 0;
        std::size_t pending = 0;  // bytes of an incomplete frame at the buffer's start
        bool failed = false;
        while (frames < messages) {
            const ssize_t got = ::recv(fd, buffer.data() + pending, buffer.size() - pending, 0);
            if (got <= 0) {
                failed = true;
                break;
            }
            const std::size_t held = pending + static_cast<std::size_t>(got);
            std::size_t at = 0;
            while (held - at >= 2) {
                const std::size_t length = FrameLength(buffer, at);
                if (held - at < length)
                    break;
                at += length;
                ++frames;
            }
            pending = held - at;
            std::memmove(buffer.data(), buffer.data() + at, pending);
        }
        // Timed like the client: from the first write to the last frame taken.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        sender.join();
        if (failed) {
            state.SkipWithError("the connection failed");
            break;
        }
    }
    ::close(fd);
    state.counters["messages_per_second"] = benchmark::Counter(
        static_cast<double>(messages), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RawRecvMixedStream)
    ->Arg(1000000)
    ->ArgName("messages")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace net
