#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/joystick.h"

namespace ui {

// On the player's body: a tap or a touch while the joystick is not pushed both ways turns on
// tap-to-move.
class SwitchControls final : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;
    bool onJoystick = true;

    void Update() override;
};

}  // namespace ui
