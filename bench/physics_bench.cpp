/*
 * Times single raycasts against a fixed, randomly placed set of colliders, with automatic
 * transform syncing on or off. Scene and rays are built before timing starts, so the loop holds
 * only the query and the step to the next ray. The share of rays that hit is reported beside the
 * time.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/stepper.h"

namespace {

// Includes the ground: the obstacle loop starts at 1 and adds 999, which makes 333 of each shape.
constexpr int kColliders = 1000;

// 1,000 boxes, spheres and capsules over a 200 x 200 map with a ground box, and rays of up
// to 200 units from random points toward random directions.
void BM_RaycastAmongColliders(benchmark::State& state) {
    const bool autoSync = state.range(0) != 0;
    engine::testing::Stepper stepper;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-100, 100), up(0, 10), unit(-1, 1);
    auto* ground = engine::GameObject::Create("Ground");
    // Half the box's height of 1 below zero, which puts the top of a centred box at y = 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 1; i < kColliders; ++i) {
        auto* go = engine::GameObject::Create("Obstacle");
        go->transform().SetPosition({across(rng), up(rng), across(rng)});
        go->SetLayer(i % 8);
        switch (i % 3) {
            case 0:
                go->AddComponent<engine::BoxCollider>()->SetSize({2, 3, 2});
                break;
            case 1:
                go->AddComponent<engine::SphereCollider>()->SetRadius(1);
                break;
            default:
                go->AddComponent<engine::CapsuleCollider>();
                break;
        }
    }
    engine::Physics::SetAutoSyncTransforms(autoSync);
    // Nothing moves after this one explicit sync, so the run without automatic syncing queries the
    // same positions.
    engine::Physics::SyncTransforms();
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 4096; ++i) {
        // Origins lie at heights 1 to 11, above the ground, and the vertical part is scaled to at
        // most 0.3 to keep most rays shallow.
        rays.emplace_back(engine::Vector3{across(rng), up(rng) + 1, across(rng)},
                          engine::Vector3{unit(rng), unit(rng) * 0.3f, unit(rng)});
    }
    std::size_t next = 0, hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(rays[next], hit, 200) ? 1 : 0;
        // Wraps to the first ray after 4,096 queries, so long runs repeat the same set.
        next = (next + 1) % rays.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) /
                             static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_RaycastAmongColliders)->Arg(1)->Arg(0)->ArgName("autoSync");

}  // namespace
