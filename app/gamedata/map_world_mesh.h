#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "world/scenes/map_mesh_object.h"

namespace app {

using MapMeshObject = world::MapMeshObject;

// The mesh component of a map's world object.
class MapWorldMesh : public engine::Component {
public:
    std::shared_ptr<MapMeshObject> mesh;
};

}  // namespace app
