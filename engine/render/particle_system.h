#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

enum class ParticleSystemStopBehavior : std::uint8_t { StopEmittingAndClear, StopEmitting };

// An effect that emits for its duration (or endlessly when looping); its particles live on
// for their lifetime after emission ends. Headless: only the timing is kept.
class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 5;
        float simulationSpeed = 1;
        bool playOnAwake = true;
    };

    void OnEnable() override;
    void Update() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    float time() const { return time_; }  // seconds of emission in the current cycle

private:
    template <typename Fn>
    void ForEach(bool withChildren, Fn&& fn);

    MainModule main_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float sinceEmission_ = 0;  // seconds since emission ended
};

}  // namespace engine
