#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "net/component_slot.h"

namespace ui {

// The sound effects as the animation events see them until the audio issue brings the manager.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    // Through the manager's shared effect source.
    virtual void PlaySfx(std::string_view name) = 0;
    // Through the object's own source.
    virtual void PlaySfx(std::string_view name, engine::AudioSource& source) = 0;

    static inline net::ComponentSlot<IAudioManager> Instance;
};

}  // namespace ui
