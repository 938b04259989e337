#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "net/component_slot.h"

namespace ui {

// Sound effects as the items and drops play them until the audio issue brings the real mixer.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    // Once, on the sound-effect source.
    virtual void PlaySoundEffect(const std::string& clip) = 0;
    // Once, on the object's own sound source (a drop's fall).
    virtual void PlayOnObject(engine::GameObject& source, const std::string& clip) = 0;

    static inline net::ComponentSlot<IAudioManager> Instance;
};

}  // namespace ui
