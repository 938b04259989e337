/*
 * Builds a render mesh and a plain green material from a map's ground data and puts both on the
 * ground object.
 */
#include "world/scenes/ground_look.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace world {

void AddGroundLook(engine::GameObject& ground, const MapMeshObject& mesh) {
    // The mesh data is copied, so the map asset stays as loaded and later changes to it do not
    // reach the renderer.
    auto look = std::make_shared<engine::Mesh>();
    look->name = "MapWorld";
    look->vertices = mesh.vertices;
    look->triangles = mesh.triangles;
    look->normals = mesh.normals;
    ground.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(look));
    auto material =
        std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Standard"));
    material->SetColor({0.36f, 0.52f, 0.28f, 1});
    ground.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

}  // namespace world
