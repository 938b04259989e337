/*
 * Turns the inherited flags into camera priorities every frame.
 */
#include "ui/camera/camera_priority_switch.h"

namespace ui {

void CameraPrioritySwitch::Awake() {
    instance = engine::Ref<CameraPrioritySwitch>(this);
}

void CameraPrioritySwitch::Update() {
    if (!playerCam || !npcCam)
        return;
    // If both flags are set the player camera wins; with neither, the priorities stay as they are.
    if (onPlayerCam) {
        playerCam->SetPriority(2);
        npcCam->SetPriority(1);
    } else if (onNpcCam) {
        npcCam->SetPriority(2);
        playerCam->SetPriority(1);
    }
}

}  // namespace ui
