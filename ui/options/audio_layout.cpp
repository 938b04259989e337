/*
 * Assembles the audio manager: an object with the listener, three child sources routed to mixer
 * groups, and the music and sound lists from the data folder. The object stays inactive while its
 * fields are filled and wakes at the end. Mixer and clips are looked up as resources first and
 * registered when missing, so later builds find the same ones. KeepAudioManager puts one such
 * manager beyond scene loads.
 */
#include "ui/options/audio_layout.h"

#include <exception>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "models/assets/json_asset_loader.h"

namespace ui {

namespace {

constexpr const char* MixerPath = "Audio/Mixer";

// Keeps its object once it wakes: a scene being built holds back its objects' wake, and an
// object taken out of it before then would never wake.
class KeptAcrossLoads : public engine::Component {
public:
    void Awake() override { engine::Object::DontDestroyOnLoad(&gameObject()); }
};

std::vector<Sound> Sounds(const std::vector<AudioList::Entry>& entries) {
    std::vector<Sound> out;
    for (const AudioList::Entry& entry : entries) {
        // The entry's length matters only when no clip is found. The new clip is registered under
        // its path, so another entry with that path gets the same clip.
        auto clip = engine::AudioClip::Load(entry.clip);
        if (!clip) {
            clip = std::make_shared<engine::AudioClip>(entry.clip, entry.length);
            engine::Resources::RegisterAsset(entry.clip, clip);
        }
        out.push_back({entry.name, std::move(clip), entry.volume, entry.pitch});
    }
    return out;
}

engine::AudioSource* MakeSource(const char* name, engine::GameObject& parent,
                                const std::shared_ptr<engine::AudioMixerGroup>& group) {
    auto* source =
        engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::AudioSource>();
    source->SetOutputAudioMixerGroup(group);
    // Sources stay silent until the manager plays something on them.
    source->SetPlayOnAwake(false);
    return source;
}

}  // namespace

AudioManager& BuildAudioManager(engine::Transform* parent) {
    auto* object = engine::GameObject::Create("AudioManager", parent);
    // The fields are set before the manager wakes.
    object->SetActive(false);
    object->AddComponent<engine::AudioListener>();
    auto* audio = object->AddComponent<AudioManager>();
    // The mixer is a project asset: every scene's manager shares it and its levels.
    auto mixer = engine::Resources::Load<engine::AudioMixer>(MixerPath);
    if (!mixer) {
        mixer = engine::AudioMixer::Create("Mixer", {"BGM", "SFX", "ENV"});
        engine::Resources::RegisterAsset(MixerPath, mixer);
    }
    audio->BGM = mixer->FindGroup("BGM");
    audio->SFX = mixer->FindGroup("SFX");
    audio->ENV = mixer->FindGroup("ENV");
    // Creation order matters: OnSoundMute picks sources by their position among the children, with
    // the music first and the effects second.
    engine::AudioSource* music = MakeSource("BGM", *object, audio->BGM);
    music->SetLoop(true);
    audio->BGMSource = music;
    audio->SFXSource = MakeSource("SFX", *object, audio->SFX);
    audio->ENVSource = MakeSource("ENV", *object, audio->ENV);
    try {
        // Loaded as a whole before either list is filled, so a failed load leaves both empty. The
        // manager still wakes, and its lookups then find no names.
        auto lists = ZOR::Mobile::GameModels::JsonAssetLoader::Load<AudioList>(AudioList::Path);
        audio->music = Sounds(lists->music);
        audio->sounds = Sounds(lists->sounds);
    } catch (const std::exception& e) {
        engine::Log::Error("Audio list not loaded: {}", e.what());
    }
    object->SetActive(true);
    return *audio;
}

AudioManager& KeepAudioManager() {
    // Relies on the manager registering itself in Awake, which its activation in BuildAudioManager
    // brings about.
    if (AudioManager* kept = AudioManager::Instance())
        return *kept;
    AudioManager& audio = BuildAudioManager(nullptr);
    audio.gameObject().AddComponent<KeptAcrossLoads>();
    return audio;
}

}  // namespace ui
