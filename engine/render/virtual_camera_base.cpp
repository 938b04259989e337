/*
 * Lists enabled virtual cameras in the current RenderWorld and works out each one's position,
 * rotation and field of view on request.
 */
#include "engine/render/virtual_camera_base.h"

#include "engine/core/game_object.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {
std::uint64_t g_activations = 0;
}

void VirtualCameraBase::OnEnable() {
    // Counts up from 1, so a camera enabled again becomes the latest.
    activation_ = ++g_activations;
    RenderWorld::Current().virtualCameras.Add(*this, registry_);
}

void VirtualCameraBase::OnDisable() {
    RenderWorld::Current().virtualCameras.Remove(registry_);
}

void VirtualCameraBase::OnDestroy() {
    OnDisable();
}

Vector3 VirtualCameraBase::ComputePosition(float) {
    return transform().position();
}

void VirtualCameraBase::UpdateCameraState(float deltaTime) {
    // The position must come first, because the look direction is measured from it.
    state_.position = ComputePosition(deltaTime);
    state_.rotation = transform().rotation();
    if (Transform* target = lookAt()) {
        Vector3 dir = target->position() - state_.position;
        // Within 0.00001 units of the target there is no usable direction, so the object's
        // rotation stays.
        if (dir.sqrMagnitude() > 1e-10f)
            state_.rotation = Quaternion::LookRotation(dir);
    }
    state_.fieldOfView = fieldOfView_;
    transform().SetPositionAndRotation(state_.position, state_.rotation);
}

}  // namespace engine
