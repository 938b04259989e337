/*
 * Tracks the timing of an effect in two phases: emission, then a tail while the last particles
 * live out. Play sets both flags; Update moves time_ through the cycle and, once emission ends,
 * counts sinceEmission_ up to startLifetime before clearing playing_.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

template <typename Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        fn(*p);
}

void ParticleSystem::OnEnable() {
    // Starts only this system, as each child system has its own OnEnable and playOnAwake.
    if (main_.playOnAwake)
        Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Playing again during emission keeps the current time; otherwise the cycle restarts at 0.
        if (!p.emitting_)
            p.time_ = 0;
        p.playing_ = true;
        p.emitting_ = true;
        p.sinceEmission_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        p.sinceEmission_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            p.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Only a system in its tail ends here; one that is still emitting plays on.
        if (!p.emitting_)
            p.playing_ = false;
    });
}

void ParticleSystem::Update() {
    if (!playing_)
        return;
    float dt = Time::deltaTime() * main_.simulationSpeed;
    // A negative or non-finite step counts as no time passing, so the clock cannot run backwards
    // or become NaN.
    if (!std::isfinite(dt) || dt < 0)
        dt = 0;
    if (emitting_) {
        time_ += dt;
        if (time_ >= main_.duration) {
            if (main_.loop) {
                // The remainder carries over: with a duration of 5, 5.2 becomes 0.2. A zero
                // duration is kept away from fmod, which would give NaN.
                time_ = main_.duration > 0 ? std::fmod(time_, main_.duration) : 0;
            } else {
                // The overshoot already belongs to the tail: reaching 5.2 of 5 starts
                // sinceEmission_ at 0.2, so the end does not drift with frame length.
                float over = time_ - main_.duration;
                time_ = main_.duration;
                emitting_ = false;
                sinceEmission_ = over;
            }
        }
        // Emission that ended in this very update falls through, so a short lifetime can finish in
        // the same frame.
        if (emitting_)
            return;
    } else {
        sinceEmission_ += dt;
    }
    if (sinceEmission_ >= main_.startLifetime)
        playing_ = false;
}

}  // namespace engine
