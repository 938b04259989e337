/*
 * Measures two costs of a crowded world: one fixed step of the player handler with 200 messages
 * waiting, and the avatars' movement pass alone. Both benchmarks build the same registry of 1000
 * players and 3000 crows under a stepper, and run one step at zero time before measuring. The
 * message benchmark queues its batch and empties the test doubles' call records with the clock
 * paused, so the handler's step is what gets timed. The world is built once per benchmark run and
 * carries over from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"
#include "net/client.h"
#include "net/thread_manager.h"
#include "protocol/messages/messages.h"
#include "tests/client/doubles/recording_actors.h"
#include "world/registry/player_handler.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;

constexpr int kPlayers = 1000;
constexpr int kCrows = 3000;
constexpr int kMessages = 200;

// A batch like a crowded map's: paths, monster walks, actions and gauges.
std::vector<std::shared_ptr<ZOR::Mobile::Server::Shared::Interface::IMessageData>> Batch() {
    std::vector<std::shared_ptr<ZOR::Mobile::Server::Shared::Interface::IMessageData>> out;
    for (int i = 0; i < kMessages; ++i) {
        // Stays within 2..1000, so no message is addressed to player 1, the local one. For i = 30,
        // 30 * 37 = 1110, the remainder by 999 is 111 and the id is 113.
        const auto id = static_cast<std::uint16_t>(2 + (i * 37) % (kPlayers - 1));
        // Crow ids start at 0, unlike player ids, so the plain remainder 0..2999 matches the ids
        // that Crowd() gives out.
        const auto crow = static_cast<std::uint16_t>((i * 53) % kCrows);
        // The four kinds take turns, so 200 messages hold 50 of each.
        switch (i % 4) {
            case 0: {
                auto m = std::make_shared<GoToPositionResponse>();
                m->ClientId = id;
                out.push_back(m);
                break;
            }
            case 1: {
                auto m = std::make_shared<MobGoToPositionResponse>();
                m->ClientId = crow;
                out.push_back(m);
                break;
            }
            case 2: {
                auto m = std::make_shared<ActionResponse>();
                m->ClientId = crow;
                m->CrowType = CrowType::CROWMOB;
                m->Action = ActionEnums::GLAT_ATTACK;
                out.push_back(m);
                break;
            }
            default: {
                auto m = std::make_shared<UpdateStateBroadcastResponse>();
                m->ClientId = id;
                m->SHP = ZOR::Mobile::GameModels::PAData{10, 20};
                out.push_back(m);
                break;
            }
        }
    }
    return out;
}

// The registry of a crowded map: every other player walking.
world::PlayerHandler* Crowd() {
    auto* services = engine::GameObject::Create("Services");
    auto* handler = services->AddComponent<world::PlayerHandler>();
    // Must match the id that gets the local player double below; the others become avatars.
    handler->clientId = 1;
    handler->SetMaxPlayerClient(kPlayers);
    for (int id = 1; id <= kPlayers; ++id) {
        auto* object = engine::GameObject::Create("p");
        // The id doubles as the x coordinate, which gives each player a place of its own.
        object->transform().SetPosition({static_cast<float>(id), 0, 0});
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = id;
        if (id == 1) {
            object->AddComponent<doubles::RecordingLocalPlayer>()->id = id;
        } else {
            auto* avatar = object->AddComponent<doubles::RecordingAvatar>();
            avatar->id = id;
            avatar->movement.Action = ActionEnums::GLAT_MOVE;
            avatar->movement.WalkVelocity = 5;
            avatar->movement.StateMove = 1;
            // Straight ahead on the player's own x, 1000 units along z from its start.
            avatar->movement.target = {static_cast<float>(id), 0, 1000};
        }
        handler->AddPlayer(*unit);
    }
    for (int id = 0; id < kCrows; ++id) {
        auto* object = engine::GameObject::Create("c");
        auto* crow = object->AddComponent<world::UnitCrow>();
        crow->crowID = id;
        object->AddComponent<doubles::RecordingCrow>()->id = id;
        handler->AddCrow(*crow);
    }
    return handler;
}

void BM_WorldPumpStep(benchmark::State& state) {
    engine::testing::Stepper stepper;
    world::PlayerHandler* handler = Crowd();
    stepper.Step(0.0);
    // Built once and posted again in each iteration, so making the messages is not part of the
    // measurement.
    const auto batch = Batch();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& m : batch) {
            // Each action calls only the dispatch gate, as the socket worker's do.
            net::ThreadManager::ExecuteOnMainThread([m] { net::Client::OnMessageReceived(m); });
        }
        // The doubles would otherwise pile up calls from one iteration to the next. Player 1 has
        // no RecordingAvatar, hence the null check.
        for (auto& u : handler->players()) {
            if (auto* a = u->GetComponent<doubles::RecordingAvatar>())
                a->calls.clear();
        }
        for (auto& c : handler->crows())
            c->GetComponent<doubles::RecordingCrow>()->calls.clear();
        state.ResumeTiming();
        handler->FixedUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_WorldPumpStep)->Unit(benchmark::kMicrosecond);

// The avatars' movement pass alone, 999 avatars walking.
void BM_AvatarMovementPass(benchmark::State& state) {
    engine::testing::Stepper stepper;
    world::PlayerHandler* handler = Crowd();
    stepper.Step(0.0);
    for (auto _ : state)
        handler->UpdatePlayerClientMovement(1.0f / 30.0f);
    // Player 1 has no avatar, so a pass counts as 999 items.
    state.SetItemsProcessed(state.iterations() * (kPlayers - 1));
}
BENCHMARK(BM_AvatarMovementPass)->Unit(benchmark::kMicrosecond);

}  // namespace
