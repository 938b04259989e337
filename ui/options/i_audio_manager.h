#pragma once

#include <string_view>

#include "net/component_slot.h"

namespace ui {

// What a map load asks of the audio manager until the audio issue brings the real one.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    // Stops the music source.
    virtual void StopBgm() = 0;
    // Plays the music of that name on the music source; the same track keeps playing.
    virtual void PlayBgm(std::string_view name) = 0;

    static inline net::ComponentSlot<IAudioManager> instance;
};

}  // namespace ui
