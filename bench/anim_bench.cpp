/*
 * Measures how long one frame takes for 500 characters whose animators share a controller parsed
 * once from JSON. Setup gives each game object a Body and an Animator, then runs one zero-length
 * step. The timed loop advances the stepper and at intervals fires the attack trigger. Footstep
 * and damage events from the clips come back to Body, which only counts them, so the figure is
 * mostly animation and event dispatch.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"

namespace {

constexpr int kAnimators = 500;

// Idle, run and attack as a character uses them: a looping run with footsteps, an attack
// on a trigger with an event and an exit time, a death from any state.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "attack", "type": "Trigger"}, {"name": "died", "type": "Trigger"},
    {"name": "running", "type": "Bool"}, {"name": "MovementSpeed", "type": "Float", "default": 1}
  ],
  "layers": [{
    "name": "Base Layer",
    "states": [
      {"name": "idle", "clip": {"name": "idle", "length": 2, "loop": true},
       "transitions": [
         {"to": "attack", "conditions": [{"parameter": "attack"}]},
         {"to": "run", "conditions": [{"parameter": "running"}]}]},
      {"name": "run", "speedParameter": "MovementSpeed",
       "clip": {"name": "run", "length": 0.6, "loop": true,
                "events": [{"time": 0.1, "function": "Footstep"}, {"time": 0.4, "function": "Footstep"}]},
       "transitions": [{"to": "idle", "conditions": [{"parameter": "running", "mode": "IfNot"}]}]},
      {"name": "attack", "clip": {"name": "attack", "length": 0.8,
                                  "events": [{"time": 0.3, "function": "ApplyDamage"}]},
       "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "dead", "clip": {"name": "dead", "length": 1.5}}
    ],
    "anyStateTransitions": [{"to": "dead", "conditions": [{"parameter": "died"}]}]
  }]
})";

class Body : public engine::Component, public engine::AnimationEventReceiver {
public:
    int events = 0;
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        // Built on the first event and shared by every Body. Both function names lead to the same
        // counter, which keeps the receiver's own work tiny.
        static const engine::AnimationOperations<Body> ops{{"Footstep", &Body::Count},
                                                           {"ApplyDamage", &Body::Count}};
        return ops.Call(*this, e);
    }
    void Count() { ++events; }
};

// Frames of 1/60 s with 500 animators: a fifth run, a fifth attack every second, the rest idle.
void BM_AnimatorsFrame(benchmark::State& state) {
    engine::testing::Stepper stepper;
    auto controller = engine::RuntimeAnimatorController::FromJson(kController);
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        auto* go = engine::GameObject::Create("character");
        go->AddComponent<Body>();
        auto* a = go->AddComponent<engine::Animator>();
        a->SetRuntimeAnimatorController(controller);
        // Indices 0, 5, 10 and so on run: 100 animators. The parameter is declared in the
        // controller's JSON, so the controller is set first.
        if (i % 5 == 0)
            a->SetBool("running", true);
        animators.push_back(a);
    }
    // Takes first-frame work out of the timing.
    stepper.Step(0.0);
    int frame = 0;
    for (auto _ : state) {
        // The increment comes first, so the first attack falls on frame 60, not on the first
        // frame; a run of fewer than 60 iterations has none.
        if (++frame % 60 == 0) {
            // Starting at 1 keeps the 100 attackers apart from the runners at multiples of 5.
            for (int i = 1; i < kAnimators; i += 5)
                animators[static_cast<std::size_t>(i)]->SetTrigger("attack");
        }
        stepper.Step(1.0 / 60.0);
    }
    // Makes items_per_second count animators stepped, not frames.
    state.SetItemsProcessed(state.iterations() * kAnimators);
}

BENCHMARK(BM_AnimatorsFrame)->Name("Animator/Frame/500Animators")->Unit(benchmark::kMicrosecond);

}  // namespace
