#pragma once

#include "engine/core/component.h"

namespace ui {

// Shrinks its object to nothing, `Delay` seconds after each enable, then destroys or
// deactivates it as set.
class BounceOutUi final : public engine::Component {
public:
    float Speed = 1;
    float Delay = 0;
    bool DisableOnEnd = false;
    bool DestroyOnEnd = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animation();
};

}  // namespace ui
