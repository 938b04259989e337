#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "frontend/account/login_sounds.h"

namespace doubles {

// Records what the login screen asks of the audio.
class RecordingLoginSounds : public engine::Component, public frontend::ILoginSounds {
public:
    void Awake() override { frontend::ILoginSounds::instance.Set(this); }
    void PlayBackgroundMusic(std::string_view name) override { calls.emplace_back(name); }
    void OnSoundMute() override { calls.emplace_back("mute"); }

    std::vector<std::string> calls;
};

}  // namespace doubles
