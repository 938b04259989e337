#pragma once

#include "engine/core/component.h"

namespace engine {

// The ears of the scene: 3-D sources are heard from the first enabled listener.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The first enabled listener, or nullptr (then nothing is heard).
    static AudioListener* current();
    static float volume();
    static void SetVolume(float v);  // 0..1
    static bool pause();
    static void SetPause(bool paused);

private:
    int registry_ = -1;
};

}  // namespace engine
