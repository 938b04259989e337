#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/virtual_camera_base.h"

namespace engine {

// On the real camera: shows the live virtual camera of highest priority and blends to the
// next one when that changes.
class CameraBrain final : public Component {
public:
    // When the virtual cameras are worked out: in the fixed step, or once per frame after
    // LateUpdate (the smart update, as their targets move per frame here).
    enum class UpdateMethod : std::uint8_t { FixedUpdate, LateUpdate, SmartUpdate };
    // When blends advance.
    enum class BlendUpdateMethod : std::uint8_t { FixedUpdate, LateUpdate };
    struct BlendDefinition {
        enum class Style : std::uint8_t { Cut, EaseInOut, Linear };
        Style style = Style::EaseInOut;
        float time = 2;  // seconds
    };

    void FixedUpdate() override;
    void LateUpdate() override;

    UpdateMethod updateMethod() const { return updateMethod_; }
    void SetUpdateMethod(UpdateMethod m) { updateMethod_ = m; }
    BlendUpdateMethod blendUpdateMethod() const { return blendUpdateMethod_; }
    void SetBlendUpdateMethod(BlendUpdateMethod m) { blendUpdateMethod_ = m; }
    BlendDefinition defaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(BlendDefinition b) { defaultBlend_ = b; }

    VirtualCameraBase* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blending_; }
    float blendProgress() const;  // 0..1 of the blend's curve; 1 when not blending
    // What was last put on the camera.
    const CameraState& outputState() const { return output_; }

private:
    void Run(bool cameras, bool blends, float deltaTime);
    void UpdateCameras(float deltaTime);
    void AdvanceBlend(float deltaTime);
    void Apply();
    VirtualCameraBase* Choose() const;

    UpdateMethod updateMethod_ = UpdateMethod::SmartUpdate;
    BlendUpdateMethod blendUpdateMethod_ = BlendUpdateMethod::LateUpdate;
    BlendDefinition defaultBlend_;
    Ref<VirtualCameraBase> active_;
    Ref<VirtualCameraBase> from_;
    CameraState fromSnapshot_;
    bool blending_ = false;
    float blendTime_ = 0;
    float blendDuration_ = 0;
    BlendDefinition::Style blendStyle_ = BlendDefinition::Style::EaseInOut;
    CameraState output_;
};

}  // namespace engine
