#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/resources.h"

namespace engine {

// A sound by resource name; headless, only its length is kept. A window's audio device plays
// its samples when it has some.
class AudioClip : public DataAsset {
public:
    AudioClip(std::string clipName, float lengthSeconds) : length_(lengthSeconds) {
        name = std::move(clipName);
    }
    // Interleaved samples in -1..1; the length follows from them.
    AudioClip(std::string clipName, std::vector<float> interleaved, int channelCount,
              int sampleRate);
    float length() const { return length_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    // The clip registered under `path`, or nullptr.
    static std::shared_ptr<AudioClip> Load(std::string_view path) {
        return Resources::Load<AudioClip>(path);
    }

private:
    float length_;
    std::vector<float> samples_;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace engine
