/*
 * Picks the live virtual camera, blends to it from the previous one and writes the result to this
 * object's transform and Camera. FixedUpdate and LateUpdate both go through Run; the two method
 * settings decide which of them refreshes the virtual cameras and which advances the blend. Run's
 * order matters: states and choice first, then blend time, then output.
 */
#include "engine/render/camera_brain.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace engine {

void CameraBrain::FixedUpdate() {
    Run(updateMethod_ == UpdateMethod::FixedUpdate,
        blendUpdateMethod_ == BlendUpdateMethod::FixedUpdate, Time::fixedDeltaTime());
}

void CameraBrain::LateUpdate() {
    Run(updateMethod_ != UpdateMethod::FixedUpdate,
        blendUpdateMethod_ == BlendUpdateMethod::LateUpdate, Time::deltaTime());
}

void CameraBrain::Run(bool cameras, bool blends, float deltaTime) {
    if (cameras)
        UpdateCameras(deltaTime);
    if (blends)
        AdvanceBlend(deltaTime);
    // Cameras and blends may run in different steps, and either one changes the result, so each
    // applies it.
    if (cameras || blends)
        Apply();
}

VirtualCameraBase* CameraBrain::Choose() const {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* v : RenderWorld::Current().virtualCameras.Items()) {
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

void CameraBrain::UpdateCameras(float deltaTime) {
    // All registered cameras are updated before the choice, not just the active one, so an
    // incoming camera already has a current state when it is cut or blended to.
    RenderWorld::Current().virtualCameras.ForEach(
        [deltaTime](VirtualCameraBase& v) { v.UpdateCameraState(deltaTime); });
    VirtualCameraBase* next = Choose();
    VirtualCameraBase* current = active_.get();
    if (next == current)
        return;
    // With no camera before or after the change there is nothing to blend between, so it becomes a
    // cut.
    bool blend = current && next && defaultBlend_.style != BlendDefinition::Style::Cut &&
                 defaultBlend_.time > 0;
    if (blend) {
        // A blend that is cut short starts the next one from where it stood.
        fromSnapshot_ = blending_ ? output_ : current->state();
        // Null makes Apply blend from the frozen snapshot; otherwise the blend keeps following the
        // outgoing camera as it moves.
        from_ = blending_ ? nullptr : current;
        blendTime_ = 0;
        // Duration and style are copied, so SetDefaultBlend during a blend affects only later
        // ones.
        blendDuration_ = defaultBlend_.time;
        blendStyle_ = defaultBlend_.style;
    }
    blending_ = blend;
    active_ = next;
}

void CameraBrain::AdvanceBlend(float deltaTime) {
    if (!blending_)
        return;
    blendTime_ += deltaTime;
    if (blendTime_ >= blendDuration_)
        blending_ = false;
}

float CameraBrain::blendProgress() const {
    if (!blending_)
        return 1;
    float t = Mathf::Clamp01(blendTime_ / blendDuration_);
    // The eased curve starts and ends with zero slope: a quarter of the time gives 0.0625 * 2.5 =
    // 0.156, and half gives 0.5.
    return blendStyle_ == BlendDefinition::Style::EaseInOut ? t * t * (3 - 2 * t) : t;
}

void CameraBrain::Apply() {
    VirtualCameraBase* to = active_.get();
    // Without an active camera, the transform and field of view stay as last applied.
    if (!to)
        return;
    if (blending_) {
        VirtualCameraBase* from = from_.get();
        // If the outgoing camera is disabled or no longer available during the blend, the state
        // saved at its start takes over.
        const CameraState& a = from && from->isActiveAndEnabled() ? from->state() : fromSnapshot_;
        const CameraState& b = to->state();
        float t = blendProgress();
        output_.position = Vector3::Lerp(a.position, b.position, t);
        output_.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
        output_.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    } else {
        output_ = to->state();
    }
    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (auto* camera = GetComponent<Camera>())
        camera->SetFieldOfView(output_.fieldOfView);
}

}  // namespace engine
