#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Triangles of a mesh collider, in the collider's local space.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
};

// The local shape of a collider, before the object's scale.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one();  // box
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule, end to end
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace engine
