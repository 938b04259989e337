/*
 * Stands in for the audio manager and plays no sound. Awake publishes it as the shared instance,
 * so code that goes through that instance ends up in this journal.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "ui/options/i_audio_manager.h"

namespace doubles {

// Records what is asked of the audio manager, one line per call.
class RecordingAudioManager : public engine::Component, public ui::IAudioManager {
public:
    void Awake() override { ui::IAudioManager::instance.Set(this); }
    void StopBgm() override { calls.emplace_back("StopBgm"); }
    void PlayBgm(std::string_view name) override {
        calls.push_back("PlayBgm " + std::string(name));
    }
    void PlaySfx(std::string_view name) override {
        calls.push_back("PlaySfx " + std::string(name));
    }
    // Adds the name of the source's game object, which sets this overload apart from the one
    // above.
    void PlaySfx(std::string_view name, engine::AudioSource& source) override {
        calls.push_back("PlaySfx " + std::string(name) + " on " + source.gameObject().name());
    }

    std::vector<std::string> calls;
};

}  // namespace doubles
