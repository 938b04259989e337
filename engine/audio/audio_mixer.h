#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"

namespace engine {

class AudioMixer;

// A bus of a mixer; sources routed to it are scaled by its volume and its parents'.
class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
    const AudioMixerGroup* parent() const { return parent_; }
    float volumeDecibels() const { return decibels_; }
    // The linear gain of this group and every group above it.
    float gain() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
    const AudioMixerGroup* parent_ = nullptr;
    float decibels_ = 0;
};

// Groups under "Master", each with its volume exposed as a parameter named like the group,
// in decibels from -80 (silent) to 20.
class AudioMixer : public DataAsset, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;

    static std::shared_ptr<AudioMixer> Create(std::string name,
                                              const std::vector<std::string>& groups);

    // False when no parameter of that name is exposed (or the value is no number); values are
    // kept within the volume range.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // The groups whose path ("Master/SFX") contains `subPath`, in order; "" gives all.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(
        std::string_view subPath) const;
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

private:
    std::string PathOf(const AudioMixerGroup& g) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;  // "Master" first
};

// Decibels to a linear factor: 0 dB is 1, -80 dB and below count as silence.
float DecibelsToGain(float decibels);

}  // namespace engine
