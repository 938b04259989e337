#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "net/component_slot.h"

namespace ui {

// What the world asks of the audio manager; the first manager that wakes publishes itself.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    // On the shared effects source, over whatever plays already.
    virtual void PlaySfx(std::string_view name) = 0;
    // On the given source in the world.
    virtual void PlaySfx(std::string_view name, engine::AudioSource& source) = 0;
    // The same track keeps playing; another starts from its beginning.
    virtual void PlayBgm(std::string_view name) = 0;
    virtual void StopBgm() = 0;

    static inline net::ComponentSlot<IAudioManager> instance;
};

}  // namespace ui
