#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/free_look_camera.h"
#include "engine/render/virtual_camera.h"
#include "ui/camera/camera_switch_flags.h"

namespace ui {

// Shows the player camera or the NPC camera by giving it the higher priority.
class CameraPrioritySwitch final : public engine::Component, public CameraSwitchFlags {
public:
    static inline engine::Ref<CameraPrioritySwitch> instance;

    engine::Ref<engine::FreeLookCamera> playerCam;
    engine::Ref<engine::VirtualCamera> npcCam;

    void Awake() override;
    void Update() override;
};

}  // namespace ui
