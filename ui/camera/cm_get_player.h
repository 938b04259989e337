#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/virtual_camera.h"

namespace ui {

// Keeps the virtual camera on its object looking at the "CamFollow" object.
class CmGetPlayer final : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetToFollow;

    void Start() override;
    void Update() override;

private:
    engine::VirtualCamera* camera_ = nullptr;
};

}  // namespace ui
