/*
 * Measures frames of the game client in a crowded world, headless with and without a fixed step,
 * and drawn in a window. CrowdedWorld logs a new player in, feeds drop-in messages to the client
 * on its main thread and waits until the registry shows the whole crowd. RunFrames does that
 * before the timed loop and skips the benchmark if it fails, so a half-filled world is never
 * timed.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/window/window_host.h"
#include "net/client.h"
#include "net/thread_manager.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/app/e2e/play_fixture.h"
#include "tests/engine/window/virtual_display.h"
#include "world/registry/player_handler.h"

namespace {

namespace Res = ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;

constexpr int kMonsters = 200;
constexpr int kPlayers = 50;

// The real client in the play server's world with its whole HUD, and a crowd around it that
// comes into view through the receive path as the server's drop-ins would.
class CrowdedWorld : public fixtures::PlayThrough {
public:
    bool Enter() {
        EnterAsNewPlayer("rowan", "Rowan", "Greenvale");
        // The own unit first: making it empties the registry's players.
        if (!Within([] {
                auto* h = world::PlayerHandler::Instance.get();
                return h && h->PlayerCount() == 1;
            }))
            return false;
        // The server's own record of the player gives the centre of the crowd.
        const auto players = server.world().Players();
        if (players.empty())
            return false;
        const engine::Vector3 at = players[0].position;
        for (int i = 0; i < kMonsters; ++i) {
            ZOR::Mobile::GameModels::DropMobData mob;
            // Monsters take ids 1000 to 1199 and players 40 to 89, so the two ranges do not
            // overlap.
            mob.ClientId = static_cast<std::uint16_t>(1000 + i);
            mob.MobId = {20, 0};  // the sample data's grey wolf
            // The radius cycles through 8, 12, 16, 20 and 24, which spreads the monsters over five
            // rings.
            mob.Position = Around(at, i, 8 + static_cast<float>(i % 5) * 4);
            mob.StartPosition = mob.Position;
            mob.NowHP = 120;
            mob.Action = ActionEnums::GLAT_IDLE;
            Res::DropMobResponse drop;
            drop.Data = std::move(mob);
            Receive(drop);
        }
        for (int i = 0; i < kPlayers; ++i) {
            Res::DropPlayerDataResponse player;
            player.ClientId = static_cast<std::uint16_t>(40 + i);
            player.Name = "Walker" + std::to_string(i);
            player.Class = ZOR::Mobile::Enumerators::CharacterClassEnum::ArcherFemale;
            player.Level = 1;
            player.HP = ZOR::Mobile::GameModels::PAData(100, 100);
            player.Position = Around(at, i, 6);
            // Target equals position, so the walkers have nowhere to go and the crowd keeps its
            // shape.
            player.TargetPosition = player.Position;
            player.Action = ActionEnums::GLAT_IDLE;
            Receive(player);
        }
        auto* handler = world::PlayerHandler::Instance.get();
        const bool crowded = Within([&] {
            // The player count includes the own unit, hence the strict comparison: 50 walkers and
            // the own player make 51.
            return handler->CrowListCount() >= kMonsters && handler->PlayerCount() > kPlayers;
        });
        if (!crowded)
            std::cerr << "in view: " << handler->CrowListCount() << " crows, "
                      << handler->PlayerCount() << " players\n";
        return crowded;
    }
    engine::testing::Stepper& loop() { return stepper; }

private:
    void TestBody() override {}
    static engine::Vector3 Around(engine::Vector3 centre, int i, float radius) {
        // A turn of about 137.5 degrees per index never lines up with an earlier one, so units
        // spread evenly around the centre without sharing a spot.
        const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle
        return {centre.x + radius * std::cos(angle), centre.y, centre.z + radius * std::sin(angle)};
    }
    template <class M>
    static void Receive(M message) {
        // The lambda shares ownership of the message, which therefore lives until the queued call
        // has run, after this function has returned.
        net::ThreadManager::ExecuteOnMainThread(
            [m = std::make_shared<M>(std::move(message))] { net::Client::OnMessageReceived(m); });
    }
};

// Frames of the client, with `fixed` seconds of game time each (0: no fixed step).
void RunFrames(benchmark::State& state, CrowdedWorld& world, double fixed) {
    // Entering happens outside the timed loop, and a skipped benchmark must return before reaching
    // it.
    if (!world.Enter()) {
        state.SkipWithError("the client did not enter the crowded world");
        return;
    }
    for (auto _ : state)
        world.loop().Step(fixed);
    state.counters["monsters"] = kMonsters;
    state.counters["players"] = kPlayers;
}

void BM_HeadlessFrame(benchmark::State& state) {
    CrowdedWorld world;
    RunFrames(state, world, 0);
}

void BM_HeadlessFrameAndFixedStep(benchmark::State& state) {
    CrowdedWorld world;
    // Each frame lasts as long as one fixed step, so the gap to BM_HeadlessFrame is what that step
    // and the passing time add.
    RunFrames(state, world, engine::Time::fixedDeltaTime());
}

// The same frames drawn in a window on Xvfb with Mesa's software GL.
void BM_WindowedFrame(benchmark::State& state) {
    // An empty reason means a window can be opened here.
    if (const std::string reason = ZorTest::WindowSkipReason(); !reason.empty()) {
        state.SkipWithError(reason.c_str());
        return;
    }
    // Declared before the world and the window, so the display is destroyed after both.
    ZorTest::VirtualDisplay xvfb;
    if (!xvfb.StartForWindow()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    CrowdedWorld world;
    auto window = engine::WindowHost::Open("Client", 640, 360);
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    // Attached before RunFrames enters the world, so the client starts up with the window in
    // place.
    window->Attach();
    RunFrames(state, world, 0);
    // Closes the window while the world and the display still exist.
    window.reset();
}

// A fixed count stops the library from calling the function again with growing counts, each of
// which would build the whole world anew.
BENCHMARK(BM_HeadlessFrame)
    ->Name("ClientWorld/Headless/Frame/200Monsters50Players")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);
BENCHMARK(BM_HeadlessFrameAndFixedStep)
    ->Name("ClientWorld/Headless/FrameAndFixedStep/200Monsters50Players")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);
BENCHMARK(BM_WindowedFrame)
    ->Name("ClientWorld/Windowed/Frame/200Monsters50Players")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
