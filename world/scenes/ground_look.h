#pragma once

#include "engine/core/game_object.h"
#include "world/scenes/map_mesh_object.h"

namespace world {

// Gives the map's ground object a renderer of its mesh, so a window draws the ground.
void AddGroundLook(engine::GameObject& ground, const MapMeshObject& mesh);

}  // namespace world
