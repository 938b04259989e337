#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/vector.h"

namespace engine {

// Geometry shared by renderers; the windowed backend uploads it.
class Mesh : public DataAsset {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;    // three vertex indices per triangle
    std::vector<Vector3> normals;  // one per vertex; empty lights each face flat
};

}  // namespace engine
