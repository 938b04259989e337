/*
 * Closes a fixed fraction of the gap to the wanted position each physics step.
 */
#include "ui/camera/camera_follow.h"

#include <algorithm>
#include "engine/core/transform.h"

namespace ui {

void CameraFollow::FixedUpdate() {
    if (!targetPlayer)
        return;
    const engine::Vector3 position = transform().position();
    const engine::Vector3 wanted = targetPlayer->position() + cameraOffset;
    // The clamp prevents overshoot: at 0.125 a gap of 8 shrinks to 7.
    transform().SetPosition(position +
                            (wanted - position) * std::clamp(cameraSmoothSpeed, 0.f, 1.f));
    transform().LookAt(*targetPlayer);
}

}  // namespace ui
