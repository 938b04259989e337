#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/free_look_camera.h"
#include "ui/camera/touch_field.h"

namespace ui {

// Orbits the free-look camera on its object by dragging on the touch field.
class CameraTouch final : public engine::Component {
public:
    engine::Ref<TouchField> touchField;
    float SensitivityX = 0.5f;
    float SensitivityY = -0.5f;

    void Start() override;
    void Update() override;

private:
    engine::FreeLookCamera* camera_ = nullptr;
};

}  // namespace ui
