/*
 * Plays music and effects by name and registers the manager as the shared instance behind two
 * interfaces. Names are looked up in the lists filled before waking, and an unknown name is
 * logged, not fatal. StaticAudioManager plays its own clip through the registered manager's
 * effects source, so that manager has to wake first.
 */
#include "ui/options/audio_manager.h"

#include "engine/core/log.h"

namespace ui {

AudioManager* AudioManager::Instance() {
    // Null when nothing is registered or when the registered object is another implementation.
    return dynamic_cast<AudioManager*>(IAudioManager::instance.get());
}

void AudioManager::Awake() {
    // The first manager to wake keeps both registrations; a later one leaves them alone.
    if (IAudioManager::instance)
        return;
    IAudioManager::instance.Set(this);
    frontend::ILoginSounds::instance.Set(this);
}

void AudioManager::OnDestroy() {
    // Clears only its own registration, so destroying a second manager does not unregister the
    // first.
    if (IAudioManager::instance.get() == this)
        IAudioManager::instance.Reset();
    if (frontend::ILoginSounds::instance.get() == this)
        frontend::ILoginSounds::instance.Reset();
}

void AudioManager::OnSoundMute() {
    const auto sources = GetComponentsInChildren<engine::AudioSource>(true);
    if (sources.size() < 2)
        return;
    engine::AudioSource& second = *sources[1];
    // Only the second source changes: with the first audible its mute flips, with the first muted
    // it becomes audible.
    second.SetMute(!sources[0]->mute() && !second.mute());
}

const Sound* AudioManager::Find(const std::vector<Sound>& list, std::string_view name) {
    // Searches from the back, so the last of several entries with one name wins. The returned
    // pointer refers into the list and holds only while the list is unchanged.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

void AudioManager::PlaySfx(std::string_view name) {
    if (auto* source = SFXSource.get())
        PlaySfx(name, *source);
    else if (!Find(sounds, name))
        engine::Log::Warning("[AUDIO] No SFX with name: {}", name);
}

void AudioManager::PlaySfx(std::string_view name, engine::AudioSource& source) {
    const Sound* sound = Find(sounds, name);
    if (!sound) {
        engine::Log::Warning("[AUDIO] No SFX with name: {}", name);
        return;
    }
    source.PlayOneShot(sound->clip);
}

void AudioManager::PlayBgm(std::string_view name) {
    // The name is copied, because the task may outlive the text the view refers to.
    StartTask(PlayBgmTask(std::string(name)));
}

engine::Task AudioManager::PlayBgmTask(std::string name) {
    const Sound* track = Find(music, name);
    if (!track) {
        engine::Log::Warning("[AUDIO] No BGM with name: {}", name);
        co_return;
    }
    auto* source = BGMSource.get();
    // A stopped source still holds its last track: that one starts again.
    if (source && !(source->clip() == track->clip && source->isPlaying())) {
        source->SetClip(track->clip);
        source->Play();
    }
    co_await engine::NextFrame{};
}

void AudioManager::StopBgm() {
    if (auto* source = BGMSource.get())
        source->Stop();
}

void StaticAudioManager::Awake() {
    auto* manager = AudioManager::Instance();
    auto* source = manager ? manager->SFXSource.get() : nullptr;
    if (!audioClip || !source)
        return;
    // These settings go onto the manager's shared effects source and stay there for later sounds
    // as well.
    source->SetLoop(loop);
    source->SetPlayOnAwake(playOnAwake);
    source->SetMute(mute);
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->PlayOneShot(audioClip);
}

}  // namespace ui
