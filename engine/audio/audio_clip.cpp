/*
 * Builds a clip from raw samples, cleaning them and deriving its length.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> interleaved, int channelCount,
                     int sampleRate)
    : length_(0), channels_(std::clamp(channelCount, 1, 2)), frequency_(std::max(sampleRate, 1)) {
    name = std::move(clipName);
    // Out-of-range samples would overdrive the mix: each is kept within -1..1, NaN as silence.
    for (float& s : interleaved)
        s = std::isnan(s) ? 0 : std::clamp(s, -1.0f, 1.0f);
    // Cuts a trailing partial frame, so 5 stereo samples become 4.
    interleaved.resize(interleaved.size() -
                       interleaved.size() % static_cast<std::size_t>(channels_));
    samples_ = std::move(interleaved);
    // Counts frames, not samples: 88200 stereo samples at 44100 Hz last one second.
    length_ = static_cast<float>(samples_.size() / static_cast<std::size_t>(channels_)) /
              static_cast<float>(frequency_);
}

}  // namespace engine
