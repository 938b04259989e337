/*
 * Puts the camera at its follow target plus the offset, or at its own position without one.
 */
#include "engine/render/virtual_camera.h"

namespace engine {

Vector3 VirtualCamera::ComputePosition(float deltaTime) {
    if (Transform* t = follow())
        return t->position() + offset_;
    return VirtualCameraBase::ComputePosition(deltaTime);
}

}  // namespace engine
