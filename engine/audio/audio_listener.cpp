/*
 * Registers listeners with the current audio system while they are enabled; the front of that list
 * is the one that hears. Volume and pause live in the system, so they hold for all listeners.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Current().listeners.Add(*this, registry_);
}

void AudioListener::OnDisable() {
    AudioSystem::Current().listeners.Remove(registry_);
}

void AudioListener::OnDestroy() {
    OnDisable();
}

AudioListener* AudioListener::current() {
    auto all = AudioSystem::Current().listeners.Items();
    return all.empty() ? nullptr : all.front();
}

float AudioListener::volume() {
    return AudioSystem::Current().volume;
}

void AudioListener::SetVolume(float v) {
    // std::clamp would let NaN through, and it would then spread into the sources' effective
    // volume.
    if (!std::isnan(v))
        AudioSystem::Current().volume = std::clamp(v, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return AudioSystem::Current().paused;
}

void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().paused = paused;
}

}  // namespace engine
