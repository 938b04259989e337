/*
 * Tracks what a source is playing as timers and computes its loudness at the listener. Enabling
 * registers it with the audio system, whose Advance calls then move the clip and the one-shots on.
 * Loudness is computed when asked for and does not affect the timing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// The setters pass their current value as fallback, so a NaN leaves the setting unchanged.
float Kept(float v, float lo, float hi, float fallback) {
    return std::isnan(v) ? fallback : std::clamp(v, lo, hi);
}

}  // namespace

void AudioSource::OnEnable() {
    AudioSystem::Current().sources.Add(*this, registry_);
    // Runs on every enable, not just the first, so re-enabling starts the clip from its beginning.
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Current().sources.Remove(registry_);
}

void AudioSource::OnDestroy() {
    AudioSystem::Current().sources.Remove(registry_);
}

void AudioSource::SetVolume(float v) {
    volume_ = Kept(v, 0, 1, volume_);
}

void AudioSource::SetPitch(float p) {
    pitch_ = Kept(p, 0, 3, pitch_);
}

void AudioSource::SetSpatialBlend(float v) {
    spatialBlend_ = Kept(v, 0, 1, spatialBlend_);
}

void AudioSource::SetMinDistance(float d) {
    minDistance_ = Kept(d, 0, 1e30f, minDistance_);
}

void AudioSource::SetMaxDistance(float d) {
    maxDistance_ = Kept(d, 0, 1e30f, maxDistance_);
}

// Restarts a clip that is already playing; running one-shots carry on.
void AudioSource::Play() {
    if (!clip_)
        return;
    playing_ = true;
    time_ = 0;
    ++playCount_;
    lastPlayed_ = clip_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with no clip on \"{}\"", name());
        return;
    }
    ++playCount_;
    lastPlayed_ = clip;
    // Read before the clip is moved into the list, since the pointer is empty afterwards.
    float length = clip->length();
    oneShots_.push_back({std::move(clip), Kept(volumeScale, 0, 1e6f, 1), length});
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Advance(float seconds) {
    // Pitch scales the time used up: half a second at pitch 2 consumes one second of sound. At
    // pitch 0 everything holds its place.
    float dt = seconds * pitch_;
    if (!(dt > 0))
        return;
    if (playing_) {
        float length = clip_ ? clip_->length() : 0;
        time_ += dt;
        if (time_ >= length) {
            if (loop_ && length > 0) {
                // Keeps the overshoot so loops stay in time: a 2 s clip reaching 2.3 goes on from
                // 0.3, even when one step spans several loops.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& s : oneShots_)
        s.remaining -= dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });
}

// With distances 1 to 5, linear rolloff at 3 gives 0.5; logarithmic at 4 gives 0.25. Anything
// nearer than the minimum distance counts as at it, so the factor never exceeds 1.
float AudioSource::Attenuation(float distance) const {
    float placed = 1;
    float d = std::max(distance, minDistance_);
    if (rolloff_ == AudioRolloffMode::Linear) {
        float span = maxDistance_ - minDistance_;
        placed =
            span > 0 ? Mathf::Clamp01(1 - (d - minDistance_) / span) : (d > minDistance_ ? 0 : 1);
    } else {
        // Falls as min / distance and stays at its level from the maximum distance on.
        d = std::min(d, std::max(maxDistance_, minDistance_));
        placed = d > 0 ? minDistance_ / d : 1;
    }
    // A half blend moves a factor of 0.25 up to 0.625.
    return Mathf::Lerp(1, placed, spatialBlend_);
}

float AudioSource::EffectiveVolume() const {
    AudioListener* listener = AudioListener::current();
    if (!listener || mute_)
        return 0;
    float distance = Vector3::Distance(transform().position(), listener->transform().position());
    float g = group_ ? group_->gain() : 1;
    return volume_ * g * Attenuation(distance) * AudioListener::volume();
}

}  // namespace engine
