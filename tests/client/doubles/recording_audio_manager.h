#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/options/i_audio_manager.h"

namespace doubles {

// Records what the world asks of the audio manager.
class RecordingAudioManager : public engine::Component, public ui::IAudioManager {
public:
    void Awake() override { ui::IAudioManager::instance.Set(this); }
    void StopBgm() override { calls.emplace_back("StopBgm"); }
    void PlayBgm(std::string_view name) override {
        calls.push_back("PlayBgm " + std::string(name));
    }

    std::vector<std::string> calls;
};

}  // namespace doubles
