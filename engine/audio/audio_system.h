#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/live_list.h"
#include "engine/core/runtime.h"

namespace engine {

// Moves the enabled sources' playback on with real time, once per frame before drawing.
class AudioSystem final : public Service {
public:
    static AudioSystem& Current() { return Runtime::Current().GetService<AudioSystem>(); }
    void BeforeDraw() override;

    LiveList<AudioSource> sources;
    LiveList<AudioListener> listeners;
    float volume = 1;
    bool paused = false;
};

}  // namespace engine
