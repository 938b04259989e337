#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/free_look_camera.h"

namespace ui {

// Binds the free-look camera on its object to the local player once the HUD knows it.
class CmCamFollow final : public engine::Component {
public:
    std::string targetTag;
    engine::Ref<engine::GameObject> targetToFollow;
    engine::Ref<engine::GameObject> targetObject;  // carries the HUD hub

    void Start() override;
    void Update() override;

private:
    engine::FreeLookCamera* camera_ = nullptr;
};

}  // namespace ui
