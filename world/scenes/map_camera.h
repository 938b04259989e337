#pragma once

#include "engine/core/component.h"

namespace world {

// The map's main camera, lit by a sun, following the local player from behind and above once
// the player's own unit is in the world (the camera is what a window draws the map through).
void AddMapCamera();

// Hands the own unit to the camera's follow behaviour when it appears.
class MapCameraBinder final : public engine::Component {
public:
    void Update() override;
};

}  // namespace world
