#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace world {

// Keeps a character body upright and on the ground under it, each frame.
class GroundChecker : public engine::Component {
public:
    float rayCastHeightOffset = 0.5f;
    engine::LayerMask groundLayer;

    static constexpr float kProbeRadius = 0.2f;
    static constexpr float kSettleSeconds = 0.1f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody> body_;
};

// Keeps a body upright: no pitch.
class ElevationOnGround : public engine::Component {
public:
    void Update() override;
};

}  // namespace world
