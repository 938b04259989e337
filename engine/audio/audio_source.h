#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

enum class AudioRolloffMode : std::uint8_t { Logarithmic, Linear };

// Plays its clip (and overlapping one-shots) on its object; headless, the playback is timed
// and its loudness at the listener can be read.
class AudioSource final : public Component {
public:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        float remaining = 0;  // seconds
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float v);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // 0..3
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    // 0: heard the same everywhere; 1: fully placed in the world.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v);
    AudioRolloffMode rolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloffMode m) { rolloff_ = m; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) { group_ = std::move(g); }

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    // Plays a clip once over whatever plays already.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Ends the clip and the one-shots.
    void Stop();
    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    // Whether the clip itself plays (the one-shots aside).
    bool isPlayingClip() const { return playing_; }
    float time() const { return time_; }  // seconds into the clip
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Every Play and PlayOneShot counts; the clip of the latest.
    int playCount() const { return playCount_; }
    const std::shared_ptr<AudioClip>& lastPlayedClip() const { return lastPlayed_; }

    // The distance factor at `distance` from the listener (1 when not placed in the world).
    float Attenuation(float distance) const;
    // How loud the clip reaches the listener: volume, mute, mixer groups, distance, listener
    // volume. 0 without a listener.
    float EffectiveVolume() const;

    // Moves playback on by `seconds` of real time (the audio system calls it).
    void Advance(float seconds);

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    std::shared_ptr<AudioMixerGroup> group_;
    bool playing_ = false;
    float time_ = 0;
    std::vector<OneShot> oneShots_;
    int playCount_ = 0;
    std::shared_ptr<AudioClip> lastPlayed_;
    int registry_ = -1;
};

}  // namespace engine
