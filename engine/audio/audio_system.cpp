/*
 * Advances registered sources by unscaled frame time, or holds them all while paused.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/time.h"

namespace engine {

void AudioSystem::BeforeDraw() {
    if (paused)
        return;
    float dt = Time::unscaledDeltaTime();
    sources.ForEach([dt](AudioSource& s) { s.Advance(dt); });
}

}  // namespace engine
