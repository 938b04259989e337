#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "app/gamedata/map_mesh.h"
#include "engine/math/vector.h"

namespace app {

// Writes a map's ground mesh in world space as Wavefront OBJ for the server.
class ObjMeshWriter {
public:
    // "{0:F6} {1:F6} {2:F6}" of (-x, y, z), with a point as decimal separator whatever the
    // locale.
    static std::string FormatVector3(engine::Vector3 vector);

    // Throws std::invalid_argument when a triangle index is out of range or the normals do not
    // match the vertices one to one.
    static void Write(std::ostream& out, const std::string& objectName, const MapMesh& mesh);

    // Replaces the file atomically; throws std::runtime_error when it cannot be written.
    static void WriteFile(const std::filesystem::path& path, const std::string& objectName,
                          const MapMesh& mesh);
};

}  // namespace app
