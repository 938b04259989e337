#pragma once

#include <memory>
#include <span>
#include <stdexcept>

#include "engine/physics/collider.h"

namespace engine {

class CollisionMeshError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A triangle mesh. Rays hit its front faces only, so a ray from inside a closed mesh passes.
class MeshCollider final : public Collider {
public:
    // Throws CollisionMeshError when an index is out of range, the index count is not a
    // multiple of three or a vertex is not finite.
    void SetMesh(std::span<const Vector3> vertices, std::span<const int> triangles);
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.mesh = mesh_;
        return s;
    }

private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
