#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace ui {

// A plain camera that eases towards the target plus an offset and looks at it.
class CameraFollow final : public engine::Component {
public:
    engine::Ref<engine::Transform> targetPlayer;
    float cameraSmoothSpeed = 0.125f;
    engine::Vector3 cameraOffset;

    void FixedUpdate() override;
};

}  // namespace ui
