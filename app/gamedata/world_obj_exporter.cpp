/*
 * Brings the mesh of a scene object into world space and saves it as an OBJ file named after the
 * active scene. ExportWorld checks the object and the scene name, WorldMesh transforms the
 * geometry, and ObjMeshWriter negates x and writes the file.
 */
#include "app/gamedata/world_obj_exporter.h"

#include <stdexcept>

#include "app/gamedata/map_world_mesh.h"
#include "app/gamedata/obj_mesh_writer.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "models/maps/map_files.h"

namespace app {

using namespace ZOR::Mobile;
using namespace ZOR::Mobile::GameModels;

std::string WorldObjExporter::FormatVector3(engine::Vector3 vector) {
    return ObjMeshWriter::FormatVector3(vector);
}

MapMesh WorldObjExporter::WorldMesh(const engine::GameObject& object) {
    const auto* component = object.GetComponent<MapWorldMesh>();
    if (!component || !component->mesh)
        throw std::runtime_error("The map world object " + object.name() + " carries no mesh.");
    // The whole parent chain places the vertices: a position, rotation and lossy scale alone
    // would miss a rotated child under a parent with uneven scale.
    const engine::Transform& transform = object.transform();
    // The position, rotation and scale of the result keep their defaults, because the points
    // already carry the transform; filling them in would make the writer place the mesh twice.
    MapMesh mesh;
    mesh.vertices.reserve(component->mesh->vertices.size());
    for (const engine::Vector3& v : component->mesh->vertices)
        mesh.vertices.push_back(transform.TransformPoint(v));
    // Normals are directions, so they go through TransformVector and not TransformPoint. A mesh
    // without normals gives an empty list, which the writer accepts.
    mesh.normals.reserve(component->mesh->normals.size());
    for (const engine::Vector3& n : component->mesh->normals)
        mesh.normals.push_back(transform.TransformVector(n));
    mesh.triangles = component->mesh->triangles;
    return mesh;
}

std::filesystem::path WorldObjExporter::ExportWorld() {
    if (!mapWorld)
        throw std::runtime_error("ExportWorld: no map world object is set.");
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (!MapFiles::IsSafeLevelFileName(scene))
        throw std::runtime_error("ExportWorld: the scene name '" + scene + "' cannot name a file.");
    const auto path = MapFiles::MapMeshFolder(engine::Application::dataPath()) / (scene + ".obj");
    // The object's name only goes into the comment at the top of the OBJ text; the file itself is
    // named after the scene.
    ObjMeshWriter::WriteFile(path, mapWorld->name(), WorldMesh(*mapWorld));
    engine::Log::Info("Object exported successfully.");
    return path;
}

}  // namespace app
