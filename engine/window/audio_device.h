#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace engine {

// Plays the engine's audio sources on SDL2's audio device. The sources stay the truth: once a
// frame Sync takes what each one plays and how loud it reaches the listener (its volume, its
// mixer groups' decibels, distance and the listener's volume); the device's thread mixes those
// clips' samples until the next Sync.
class AudioDevice {
public:
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the system's default output (or SDL_AUDIODRIVER's); nullptr, with a log line,
    // when there is none.
    static std::unique_ptr<AudioDevice> Open();

    // Takes the current runtime's sources; on the main thread.
    void Sync();

    int frequency() const { return frequency_; }
    // Sample frames mixed since the device opened.
    std::uint64_t framesMixed() const;
    // Until at least `frames` have been mixed in all, or `seconds` of wall time passed.
    bool WaitForFrames(std::uint64_t frames, double seconds) const;

private:
    AudioDevice() = default;
    struct Voice {
        const AudioSource* source = nullptr;
        bool oneShot = false;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in the clip's sample frames
        double step = 1;      // clip frames per device frame
        float gain = 0;
        bool loop = false;
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    int frequency_ = 48000;
    mutable std::mutex mutex_;
    mutable std::condition_variable mixed_;
    std::vector<Voice> voices_;  // guarded by mutex_
    std::uint64_t framesMixed_ = 0;
};

}  // namespace engine
