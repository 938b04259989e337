#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// Where a virtual camera would put the real one.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

// A camera position the brain may show: the live one of highest priority wins (among equal
// priorities the one enabled last). It follows and looks at targets.
class VirtualCameraBase : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    Transform* follow() const { return follow_.get(); }
    void SetFollow(Transform* t) { follow_ = t; }
    Transform* lookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* t) { lookAt_ = t; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    const CameraState& state() const { return state_; }
    std::uint64_t activationOrder() const { return activation_; }

    // Works out the state for this moment and places the camera's own object there.
    void UpdateCameraState(float deltaTime);

protected:
    // Where the camera stands; the default keeps its object's position.
    virtual Vector3 ComputePosition(float deltaTime);

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    float fieldOfView_ = 60;
    CameraState state_;
    std::uint64_t activation_ = 0;
    int registry_ = -1;
};

}  // namespace engine
