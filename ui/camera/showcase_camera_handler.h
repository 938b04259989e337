#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/virtual_camera.h"
#include "ui/camera/camera_switch_flags.h"

namespace ui {

// Developer showcase: five cameras around the player, chosen with the keys Y, U, I, O and P.
class ShowcaseCameraHandler final : public engine::Component, public CameraSwitchFlags {
public:
    static inline engine::Ref<ShowcaseCameraHandler> instance;

    engine::Ref<engine::VirtualCamera> cam1, cam2, cam3, cam4, cam5;
    engine::Ref<engine::GameObject> centerObject;
    engine::Ref<engine::GameObject> player;

    void Awake() override;
    void Update() override;
};

}  // namespace ui
