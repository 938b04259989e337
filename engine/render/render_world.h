#pragma once

#include <memory>

#include "engine/core/live_list.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine {

class VirtualCameraBase;

// The render state of the run that is not held by objects: the enabled cameras and virtual
// cameras, and the scene settings.
class RenderWorld final : public Service {
public:
    static RenderWorld& Current() { return Runtime::Current().GetService<RenderWorld>(); }

    LiveList<Camera> cameras;
    LiveList<VirtualCameraBase> virtualCameras;
    std::shared_ptr<Material> skybox;
};

}  // namespace engine
