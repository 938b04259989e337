/*
 * Plays the engine's sources through an SDL device by way of a voice list that two threads share.
 * Open starts SDL's audio and the device, whose thread then runs Callback and, through it, Mix.
 * Sync builds a new list on the calling thread and swaps it in under mutex_, so Mix sees the old
 * list or the new one, not a half-built one. Between Syncs, Mix moves the voices' positions on by
 * itself, and its frame count wakes WaitForFrames.
 */
#include "engine/window/audio_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A playing voice resumes from where the device is unless the source has moved further away
// than this (a seek, or a start over).
constexpr double kDriftSeconds = 0.1;

}  // namespace

AudioDevice::~AudioDevice() {
    // Closing the device ends its callbacks, so Mix no longer runs when the members are destroyed.
    if (device_)
        SDL_CloseAudioDevice(device_);
    // Pairs with SDL_InitSubSystem in Open. An object is made after that call succeeded, so a
    // failed device open balances it here too.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: SDL audio does not start ({})", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = d.get();
    SDL_AudioSpec got{};
    // The device may change the rate alone; SDL converts format and channel count, so Mix can
    // count on stereo floats.
    d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!d->device_) {
        Log::Warning("No sound: no audio device ({})", SDL_GetError());
        return nullptr;
    }
    d->frequency_ = got.freq;
    // SDL opens a device paused; callbacks start from here.
    SDL_PauseAudioDevice(d->device_, 0);
    Log::Info("Sound on {} at {} Hz", SDL_GetCurrentAudioDriver(), d->frequency_);
    return d;
}

void AudioDevice::Sync() {
    // Without a runtime, or while paused, this stays empty, and the swap below silences the
    // device.
    std::vector<Voice> next;
    if (Runtime::HasCurrent()) {
        auto& system = AudioSystem::Current();
        const bool silent = system.paused || AudioListener::pause();
        system.sources.ForEach([&](AudioSource& s) {
            if (silent)
                return;
            const float gain = s.EffectiveVolume();
            auto voice = [&](const std::shared_ptr<AudioClip>& clip, double seconds, float scale,
                             bool oneShot, bool loop) {
                if (!clip || clip->samples().empty())
                    return;
                Voice v;
                v.source = &s;
                v.oneShot = oneShot;
                v.clip = clip;
                v.position = std::max(0.0, seconds) * clip->frequency();
                // A 44100 Hz clip at pitch 1 on a 48000 Hz device steps 0.91875 clip frames per
                // device frame.
                v.step = s.pitch() * clip->frequency() / static_cast<double>(frequency_);
                v.gain = gain * scale;
                v.loop = loop;
                next.push_back(std::move(v));
            };
            if (s.isPlayingClip())
                voice(s.clip(), s.time(), 1, false, s.loop());
            // A shot stores the time it has left: a 2 s clip with 0.5 s remaining starts at 1.5 s.
            for (const auto& shot : s.oneShots())
                voice(shot.clip, shot.clip->length() - shot.remaining, shot.volumeScale, true,
                      false);
        });
    }
    // Taken after the sources are walked, so the device's thread waits for the merge and swap
    // alone.
    std::lock_guard lock(mutex_);
    // Voices the device already plays keep their place while the source agrees with it.
    for (Voice& v : next) {
        // Taking the source's time at each Sync would make small audible jumps. For a 44100 Hz
        // clip, gaps under 4410 frames keep the device's own position.
        for (const Voice& old : voices_) {
            if (old.source == v.source && old.oneShot == v.oneShot && old.clip == v.clip &&
                std::abs(old.position - v.position) < kDriftSeconds * v.clip->frequency()) {
                v.position = old.position;
                break;
            }
        }
    }
    voices_ = std::move(next);
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    // A stereo float frame is 8 bytes, so 8192 bytes are 1024 frames.
    static_cast<AudioDevice*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioDevice::Mix(float* out, int frames) {
    // The voices are added onto the buffer, so it has to start at zero.
    std::fill(out, out + 2 * frames, 0.0f);
    std::unique_lock lock(mutex_);
    for (Voice& v : voices_) {
        const auto& samples = v.clip->samples();
        const int channels = v.clip->channels();
        const double length =
            static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                // A finished voice stays in the list and adds nothing until a Sync replaces it.
                if (!v.loop || length <= 0)
                    break;
                // Keeps the part run past the end: 1000.5 in a clip of 1000 frames goes on at 0.5.
                v.position = std::fmod(v.position, length);
            }
            // The fraction is cut before multiplying, so the index lands on a frame's first
            // sample: 10.7 in stereo gives 20.
            const auto at =
                static_cast<std::size_t>(v.position) * static_cast<std::size_t>(channels);
            const float left = samples[at];
            const float right = channels > 1 ? samples[at + 1] : left;
            out[2 * f] += left * v.gain;
            out[2 * f + 1] += right * v.gain;
            v.position += v.step;
        }
    }
    // Clamped after the sum, so loud voices can still cancel each other out.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    framesMixed_ += static_cast<std::uint64_t>(frames);
    // Released first, so a woken waiter does not run straight into the held lock.
    lock.unlock();
    mixed_.notify_all();
}

std::uint64_t AudioDevice::framesMixed() const {
    std::lock_guard lock(mutex_);
    return framesMixed_;
}

bool AudioDevice::WaitForFrames(std::uint64_t frames, double seconds) const {
    std::unique_lock lock(mutex_);
    // The count is tested before waiting and after each wake-up; false means the time ran out
    // first.
    return mixed_.wait_for(lock, std::chrono::duration<double>(seconds),
                           [&] { return framesMixed_ >= frames; });
}

}  // namespace engine
