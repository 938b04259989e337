/*
 * Times whole engine frames while 200 agents walk a navigation mesh read from a JSON map. The mesh
 * is made active before the first agent exists, then each iteration steps the engine once and
 * gives arrived agents a new random destination. The active mesh is global state, so it is cleared
 * once the loop ends.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/testing/stepper.h"

namespace {

constexpr int kAgents = 200;

std::shared_ptr<engine::NavMesh> SampleMap() {
    std::ifstream in(std::string(ZOR_SOURCE_DIR) +
                     "/data/Resources/_ZORClient/Data/MapMesh/WhisperWoods.json");
    // A map that cannot be opened or parsed ends in an exception here, not in an empty mesh.
    auto json = nlohmann::json::parse(in);
    std::vector<engine::Vector3> vertices;
    for (auto& v : json.at("vertices"))
        vertices.push_back(
            {v.at("x").get<float>(), v.at("y").get<float>(), v.at("z").get<float>()});
    return engine::NavMesh::Build(vertices, json.at("triangles").get<std::vector<int>>());
}

// 200 agents walking the sample map; one that arrives is sent somewhere new. Each iteration
// is one frame (Update, the agents' movement, the rest of the loop).
void BM_AgentsFrame(benchmark::State& state) {
    engine::testing::Stepper stepper;
    engine::Navigation::SetActive(SampleMap());
    // The fixed seed repeats the same starts and destinations from run to run.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> across(-90, 90);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        auto* go = engine::GameObject::Create("Walker");
        go->transform().SetPosition({across(rng), 0, across(rng)});
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(8);
        agent->SetDestination({across(rng), 0, across(rng)});
        agents.push_back(agent);
    }
    std::int64_t replans = 0;
    for (auto _ : state) {
        stepper.Step();
        for (auto* a : agents) {
            // Replanning stays inside the timed loop, so a frame's time includes the new
            // destinations handed out in it.
            if (a->remainingDistance() <= 0) {
                a->SetDestination({across(rng), 0, across(rng)});
                ++replans;
            }
        }
    }
    // For example, 50 replans over 200 iterations report 0.25.
    state.counters["replans/frame"] =
        static_cast<double>(replans) /
        static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    engine::Navigation::SetActive(nullptr);
}
BENCHMARK(BM_AgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
