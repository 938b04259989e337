#pragma once

#include <string_view>

#include "net/component_slot.h"

namespace frontend {

// What the login screen asks of the audio manager; the audio component publishes itself here.
class ILoginSounds {
public:
    virtual ~ILoginSounds() = default;
    virtual void PlayBackgroundMusic(std::string_view name) = 0;
    // Mutes the second audio source unless the first or the second is muted; else unmutes it.
    virtual void OnSoundMute() = 0;

    static inline net::ComponentSlot<ILoginSounds> instance;
};

}  // namespace frontend
