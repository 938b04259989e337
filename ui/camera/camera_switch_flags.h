#pragma once

namespace ui {

// The player-camera and NPC-camera flags with their two switch operations, entry points for
// UI bindings.
struct CameraSwitchFlags {
    bool onPlayerCam = true;
    bool onNpcCam = false;

    void SwitchToNpcCam() {
        onPlayerCam = false;
        onNpcCam = true;
    }
    void SwitchToPlayerCam() {
        onPlayerCam = true;
        onNpcCam = false;
    }
};

}  // namespace ui
