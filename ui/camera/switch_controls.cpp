/*
 * Enables click movement on a click or touch, and never disables it.
 */
#include "ui/camera/switch_controls.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "world/actors/arrived_destination.h"

namespace ui {

void SwitchControls::Update() {
    const engine::Joystick* stick = joystick.get();
    // Both axes must be non-zero to block the tap; a stick pushed purely sideways lets it through.
    const bool pushedBothWays = stick && stick->Horizontal() != 0 && stick->Vertical() != 0;
    if (pushedBothWays)
        return;
    if (!engine::Input::GetMouseButtonDown(0) && engine::Input::touchCount() == 0)
        return;
    if (auto* clickMovement = GetComponent<world::CharacterClickMovement>())
        clickMovement->SetEnabled(true);
}

}  // namespace ui
