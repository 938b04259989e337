#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace app {

// Ground geometry of a map in the object's local space, with the object's placement.
struct MapMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;  // one per vertex, or none
    std::vector<int> triangles;            // three vertex indices per triangle

    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale = engine::Vector3::one();
};

}  // namespace app
