/*
 * Publishes the marker that woke last as the shared instance, and reacts when an object tagged
 * Player enters its trigger.
 */
#include "world/actors/arrived_destination.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "ui/camera/switch_controls.h"

namespace world {

void ArrivedDestination::Awake() {
    instance = engine::Ref<ArrivedDestination>(this);
    adAnim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void ArrivedDestination::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag("Player"))
        return;
    // The marker goes even if the player has no SwitchControls; then only the joystick switch is
    // skipped.
    engine::Object::Destroy(&gameObject());
    if (auto* controls = entering.GetComponent<ui::SwitchControls>())
        controls->onJoystick = true;
}

}  // namespace world
