#pragma once

#include "engine/render/virtual_camera_base.h"

namespace engine {

// Stands at a fixed world offset from its follow target (or where its object is).
class VirtualCamera final : public VirtualCameraBase {
public:
    Vector3 followOffset() const { return offset_; }
    void SetFollowOffset(Vector3 offset) { offset_ = offset; }

protected:
    Vector3 ComputePosition(float deltaTime) override;

private:
    Vector3 offset_{0, 0, -10};
};

}  // namespace engine
