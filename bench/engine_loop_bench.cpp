#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/stepper.h"

namespace {

constexpr int kComponents = 10'000;

// Overrides every per-frame callback with an empty body: the loop still calls each one.
class Idle : public engine::Component {
public:
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
};

// Overrides nothing: the loop skips it entirely.
class Inert : public engine::Component {};

template <typename C>
void Populate() {
    for (int i = 0; i < kComponents; ++i)
        engine::GameObject::Create("o")->AddComponent<C>();
}

template <typename C>
void BM_Frame(benchmark::State& state) {
    engine::testing::Stepper stepper;
    Populate<C>();
    stepper.Step(0.0);  // runs Start once
    for (auto _ : state)
        stepper.Step(0.0);  // no time passes: no fixed step
    state.SetItemsProcessed(state.iterations() * kComponents);
}

template <typename C>
void BM_FrameWithOneFixedStep(benchmark::State& state) {
    engine::testing::Stepper stepper;
    Populate<C>();
    stepper.Step(0.0);
    double step = engine::Time::fixedDeltaTime();
    for (auto _ : state)
        stepper.Step(step);
    state.SetItemsProcessed(state.iterations() * kComponents);
}

BENCHMARK(BM_Frame<Idle>)->Name("EngineLoop/Frame/EmptyCallbacks10k");
BENCHMARK(BM_FrameWithOneFixedStep<Idle>)->Name("EngineLoop/FrameAndFixedStep/EmptyCallbacks10k");
BENCHMARK(BM_Frame<Inert>)->Name("EngineLoop/Frame/NoCallbacks10k");
BENCHMARK(BM_FrameWithOneFixedStep<Inert>)->Name("EngineLoop/FrameAndFixedStep/NoCallbacks10k");

}  // namespace
