/*
 * Adds the touch field's drag to the orbit axes while the Zoom beside it allows rotation.
 */
#include "ui/camera/camera_touch.h"

#include "engine/core/time.h"
#include "ui/camera/zoom.h"

namespace ui {

void CameraTouch::Start() {
    camera_ = GetComponent<engine::FreeLookCamera>();
}

void CameraTouch::Update() {
    const Zoom* zoom = GetComponent<Zoom>();
    if (!camera_ || !touchField || !zoom || !zoom->enableRotate)
        return;
    const float dt = engine::Time::deltaTime();
    // At the default 0.5, a drag of 10 with dt 0.02 adds 20.
    camera_->xAxis().value += touchField->TouchDist.x * 200 * SensitivityX * dt;
    camera_->yAxis().value += touchField->TouchDist.y * SensitivityY * dt;
}

}  // namespace ui
