/*
 * Creates the camera and sun of a map, then waits through a binder component for the player's own
 * unit to appear. The binder sits on the camera object because it finds the follow behaviour among
 * its own object's components.
 */
#include "world/scenes/map_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "ui/camera/camera_follow.h"
#include "world/registry/unit.h"

namespace world {

void AddMapCamera() {
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 12, -14});
    eye->transform().SetRotation(engine::Quaternion::Euler({40, 0, 0}));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.47f, 0.62f, 0.8f, 1});
    auto* follow = eye->AddComponent<ui::CameraFollow>();
    // Same vector as the start position above, so the two should be changed together.
    follow->cameraOffset = {0, 12, -14};
    eye->AddComponent<MapCameraBinder>();
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quaternion::Euler({50, -30, 0}));
    sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);
}

void MapCameraBinder::Update() {
    auto* follow = GetComponent<ui::CameraFollow>();
    // Once a target is set, later updates end here and skip the search through all units.
    if (!follow || follow->targetPlayer)
        return;
    for (Unit* unit : engine::Object::FindObjectsOfType<Unit>()) {
        if (unit->isPlayersUnit) {
            follow->targetPlayer = engine::Ref<engine::Transform>(&unit->transform());
            return;
        }
    }
}

}  // namespace world
