/*
 * Validates triangle meshes before a collider takes them. SetMesh copies the caller's arrays into
 * a new mesh and passes it to SetSharedMesh, which checks it, stores it and reports the shape
 * change.
 */
#include "engine/physics/mesh_collider.h"

#include <cmath>

namespace engine {
namespace {

void Check(const CollisionMesh& m) {
    if (m.triangles.size() % 3 != 0)
        throw CollisionMeshError("Mesh collider triangles must come in threes.");
    for (int i : m.triangles) {
        if (i < 0 || static_cast<std::size_t>(i) >= m.vertices.size())
            throw CollisionMeshError("Mesh collider triangle index out of range.");
    }
    for (const Vector3& v : m.vertices) {
        if (!IsFinite(v))
            throw CollisionMeshError("Mesh collider vertex is not finite.");
    }
}

}  // namespace

void MeshCollider::SetMesh(std::span<const Vector3> vertices, std::span<const int> triangles) {
    auto m = std::make_shared<CollisionMesh>();
    m->vertices.assign(vertices.begin(), vertices.end());
    m->triangles.assign(triangles.begin(), triangles.end());
    SetSharedMesh(std::move(m));
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    // Checked before the assignment, so a throw leaves the previous mesh in place. Null skips the
    // check and clears the mesh.
    if (mesh)
        Check(*mesh);
    mesh_ = std::move(mesh);
    ShapeChanged();
}

}  // namespace engine
