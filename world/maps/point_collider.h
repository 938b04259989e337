#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"

namespace world {

class GateList;

// The trigger of one gate of a map scene: offers the move while the own player stands in it.
class PointCollider : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<GateList> gateList;

    // Arrival-only gates cannot be entered: their collider is turned off.
    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;
    // Any collider leaving hides the dialog.
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool notFoundLogged_ = false;
};

}  // namespace world
