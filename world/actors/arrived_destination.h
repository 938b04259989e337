#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"

namespace world {

// The tap-to-move destination marker: gone once the player walks into it, giving the
// joystick back its say.
class ArrivedDestination : public engine::Component, public engine::TriggerListener {
public:
    static inline engine::Ref<ArrivedDestination> instance;

    engine::Ref<engine::Animator> adAnim;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The tap-to-move mode of a body; enabling it changes nothing yet.
class CharacterClickMovement : public engine::Component {};

}  // namespace world
