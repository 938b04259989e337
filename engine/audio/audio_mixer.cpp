/*
 * Builds a two-level tree of volume groups, finds groups by name or path, and turns their decibels
 * into linear gain. Each group stores only its own level; the combined gain is worked out on
 * demand by walking up the parents.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Below the cutoff the result is exactly 0, where the formula would still give 0.0001 at -80 dB.
// Otherwise 20 dB gives 10 and -20 dB gives 0.1.
float DecibelsToGain(float decibels) {
    if (decibels <= AudioMixer::kMinDecibels)
        return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

// Levels multiply up the chain: -20 dB here under a parent at -20 dB gives 0.01, and one silent
// ancestor silences the group.
float AudioMixerGroup::gain() const {
    float g = 1;
    for (const AudioMixerGroup* p = this; p; p = p->parent_)
        g *= DecibelsToGain(p->decibels_);
    return g;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name,
                                               const std::vector<std::string>& groups) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name = std::move(name);
    auto add = [&](std::string groupName, const AudioMixerGroup* parent) {
        auto g = std::make_shared<AudioMixerGroup>();
        g->name_ = std::move(groupName);
        // Held weakly because the mixer owns its groups; a shared pointer back would keep both
        // alive forever.
        g->mixer_ = mixer;
        g->parent_ = parent;
        mixer->groups_.push_back(g);
        return g.get();
    };
    const AudioMixerGroup* master = add("Master", nullptr);
    for (const auto& g : groups) {
        // Skips repeated names, so a name leads to exactly one group.
        if (g != "Master" && !mixer->FindGroup(g))
            add(g, master);
    }
    return mixer;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto g = FindGroup(parameter);
    if (!g || std::isnan(decibels))
        return false;
    g->decibels_ = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto g = FindGroup(parameter);
    if (!g)
        return false;
    decibels = g->decibels_;
    return true;
}

std::string AudioMixer::PathOf(const AudioMixerGroup& g) const {
    return g.parent_ ? PathOf(*g.parent_) + "/" + g.name_ : g.name_;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_) {
        if (PathOf(*g).find(subPath) != std::string::npos)
            out.push_back(g);
    }
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : groups_) {
        if (g->name_ == groupName)
            return g;
    }
    return nullptr;
}

}  // namespace engine
