/*
 * Finds the tagged object once, then re-applies it as the look-at target every frame.
 */
#include "ui/camera/cm_get_player.h"

namespace ui {

void CmGetPlayer::Start() {
    camera_ = GetComponent<engine::VirtualCamera>();
    targetToFollow = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("CamFollow"));
}

void CmGetPlayer::Update() {
    // An empty reference clears the look-at.
    if (camera_)
        camera_->SetLookAt(targetToFollow ? &targetToFollow->transform() : nullptr);
}

}  // namespace ui
