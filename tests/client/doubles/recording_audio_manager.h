#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/options/i_audio_manager.h"

namespace doubles {

class RecordingAudioManager : public engine::Component, public ui::IAudioManager {
public:
    std::vector<std::string> played;
    void PlaySfx(std::string_view name) override {
        played.push_back("shared " + std::string(name));
    }
    void PlaySfx(std::string_view name, engine::AudioSource& source) override {
        played.push_back(source.gameObject().name() + " " + std::string(name));
    }
};

}  // namespace doubles
