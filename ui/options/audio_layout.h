#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/transform.h"
#include "models/data/json_property.h"
#include "ui/options/audio_manager.h"

namespace ui {

// The audio manager's lists as the data folder ships them: each entry names its clip by
// resource path, with the clip's length for a clip no other part registered.
class AudioList : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/Audio/AudioList";

    struct Entry {
        std::string name;
        std::string clip;
        float length = 0;
        float volume = 1;
        float pitch = 1;

        static auto JsonProperties() {
            using ZOR::Mobile::Json::Member;
            return std::tuple{Member("name", &Entry::name), Member("clip", &Entry::clip),
                              Member("length", &Entry::length), Member("volume", &Entry::volume),
                              Member("pitch", &Entry::pitch)};
        }
    };
    std::vector<Entry> music;
    std::vector<Entry> sounds;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("music", &AudioList::music), Member("sounds", &AudioList::sounds)};
    }
};

// An "AudioManager" object under `parent` (none: a scene root) with the scene's listener and
// the sources "BGM" (looping music), "SFX" and "ENV", each routed to its mixer group, and the
// lists of the data folder (a broken list is logged and leaves them empty).
AudioManager& BuildAudioManager(engine::Transform* parent);

// The one audio manager of the run, kept across scene loads, so music goes on from screen to
// screen and map to map: built the first time, the same one afterwards (a restart reloads
// the start-up scene).
AudioManager& KeepAudioManager();

}  // namespace ui
