#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "frontend/account/login_sounds.h"
#include "ui/options/i_audio_manager.h"

namespace ui {

// A named clip of the music or effect lists; volume and pitch are set but not used.
struct Sound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
};

// Plays music by name on one source and effects by name on a shared source or a given one.
// The three mixer groups carry the options panel's volumes and mutes. Also serves the login
// screen's music and sound button.
class AudioManager final : public engine::Component,
                           public IAudioManager,
                           public frontend::ILoginSounds {
public:
    std::shared_ptr<engine::AudioMixerGroup> BGM, SFX, ENV;
    engine::Ref<engine::AudioSource> SFXSource, BGMSource, ENVSource;
    std::vector<Sound> music;
    std::vector<Sound> sounds;

    // The first copy that wakes; later copies stay but are not used.
    static AudioManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void PlaySfx(std::string_view name) override;
    void PlaySfx(std::string_view name, engine::AudioSource& source) override;
    void PlayBgm(std::string_view name) override;
    void StopBgm() override;

    void PlayBackgroundMusic(std::string_view name) override { PlayBgm(name); }
    // Of the sources under the manager's object, the second is muted unless the first or the
    // second is; otherwise it is unmuted. The first is left alone.
    void OnSoundMute() override;

    // The last entry of that exact name, or nullptr.
    static const Sound* Find(const std::vector<Sound>& list, std::string_view name);

private:
    engine::Task PlayBgmTask(std::string name);
};

// Plays one clip through the shared effects source when its object wakes; the source keeps
// these settings afterwards.
class StaticAudioManager final : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float minDistance = 1;
    float maxDistance = 500;

    void Awake() override;
};

}  // namespace ui
