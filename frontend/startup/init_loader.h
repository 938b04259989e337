#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace frontend {

// Start-up component of "Init": opens the first screen behind the first-load screen.
class InitLoader : public engine::Component {
public:
    static inline engine::Ref<InitLoader> Instance;

    // Developer flag: "ServerEntry" instead of the login scene; set from the settings.
    bool isDev = false;
    // Shown only while the developer flag is set.
    engine::Ref<engine::GameObject> _devMark;

    static bool IsDevMode();

    void Awake() override;
    void Start() override;
};

}  // namespace frontend
