#pragma once

#include <filesystem>
#include <string>

#include "app/gamedata/map_mesh.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace app {

// Authoring tool: writes the mesh of the map's world object, in world space, as Wavefront OBJ
// into the game data's "Map" folder, named after the active scene.
class WorldObjExporter : public engine::Component {
public:
    engine::Ref<engine::GameObject> mapWorld;

    // Returns the path written; throws when the object has no mesh, the scene's name cannot
    // name a file or the file cannot be written.
    std::filesystem::path ExportWorld();

    static std::string FormatVector3(engine::Vector3 vector);
    // The mesh of the object, its vertices and normals already in world space.
    static MapMesh WorldMesh(const engine::GameObject& object);
};

}  // namespace app
