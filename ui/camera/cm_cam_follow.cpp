/*
 * Polls the hub until it has a player, then sets the camera's follow and look-at targets.
 */
#include "ui/camera/cm_cam_follow.h"

#include "ui/hud/i_hud_hub.h"

namespace ui {

void CmCamFollow::Start() {
    camera_ = GetComponent<engine::FreeLookCamera>();
    if (!targetTag.empty())
        targetToFollow =
            engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag(targetTag));
}

void CmCamFollow::Update() {
    const IHudHub* hub = targetObject ? targetObject->GetComponent<IHudHub>() : nullptr;
    if (!camera_ || !hub)
        return;
    const engine::Ref<engine::Transform> player = hub->playerCoordinate();
    if (!player)
        return;
    // Only a camera with neither target set is bound to the player's child.
    if (!camera_->follow() && !camera_->lookAt()) {
        if (engine::Transform* lookAt = player->Find("LookAt")) {
            camera_->SetFollow(lookAt);
            camera_->SetLookAt(lookAt);
        }
    }
    // Applied last and every frame, so this target overrides the player's, though still only once
    // a player is known.
    if (targetToFollow) {
        camera_->SetFollow(&targetToFollow->transform());
        camera_->SetLookAt(&targetToFollow->transform());
    }
}

}  // namespace ui
