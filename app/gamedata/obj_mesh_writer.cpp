/*
 * Writes a mesh as Wavefront OBJ text, placed in world space and with x negated. Write checks the
 * indices and normals before its first output, then emits vertices, normals and faces. WriteFile
 * runs it on a temporary file and renames that over the target only after a clean close, so a
 * failed write leaves the old file as it was.
 */
#include "app/gamedata/obj_mesh_writer.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace app {

namespace {

void AppendFixed6(std::string& out, float value) {
    // The longest float has 39 digits before the point; with sign, point and six decimals that is
    // 47 characters, so 64 are enough.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::fixed, 6);
    if (ec != std::errc())
        throw std::runtime_error("Number cannot be written.");
    std::string_view text(buf, static_cast<size_t>(end - buf));
    // Negating x = 0, or rotation noise, would otherwise write "-0.000000".
    if (text == "-0.000000")
        text.remove_prefix(1);
    out.append(text);
}

}  // namespace

std::string ObjMeshWriter::FormatVector3(engine::Vector3 v) {
    std::string text;
    // Only x changes sign: (1.5, 2, -3) becomes "-1.500000 2.000000 -3.000000".
    AppendFixed6(text, -v.x);
    text += ' ';
    AppendFixed6(text, v.y);
    text += ' ';
    AppendFixed6(text, v.z);
    return text;
}

void ObjMeshWriter::Write(std::ostream& out, const std::string& objectName, const MapMesh& mesh) {
    const size_t vertexCount = mesh.vertices.size();
    if (mesh.triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh triangle list is not a multiple of three.");
    for (int index : mesh.triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertexCount)
            throw std::invalid_argument("Mesh triangle index out of range.");
    }
    const bool hasNormals = !mesh.normals.empty();
    if (hasNormals && mesh.normals.size() != vertexCount)
        throw std::invalid_argument("Mesh normals do not match its vertices.");

    out << "# Object: " << objectName << '\n';
    for (const engine::Vector3& v : mesh.vertices) {
        // The order is scale, rotate, move. With scale 2, no rotation and position (10, 0, 0), the
        // vertex (1, 0, 0) lands at (12, 0, 0) and is written with x as -12.000000.
        const engine::Vector3 world =
            mesh.position + mesh.rotation * engine::Vector3::Scale(mesh.scale, v);
        out << "v " << FormatVector3(world) << '\n';
    }
    // Normals as directions: rotation and scale, no translation.
    for (const engine::Vector3& n : mesh.normals)
        out << "vn " << FormatVector3(mesh.rotation * engine::Vector3::Scale(mesh.scale, n))
            << '\n';
    // The server's reader takes the indices in the mesh's order, each vertex with the normal of
    // the same index, also when the mesh has none.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // OBJ counts from 1, so the triangle 0, 1, 2 is written as "f 1//1 2//2 3//3".
        const int a = mesh.triangles[i] + 1;
        const int b = mesh.triangles[i + 1] + 1;
        const int c = mesh.triangles[i + 2] + 1;
        out << "f " << a << "//" << a << ' ' << b << "//" << b << ' ' << c << "//" << c << '\n';
    }
}

void ObjMeshWriter::WriteFile(const std::filesystem::path& path, const std::string& objectName,
                              const MapMesh& mesh) {
    // The temporary file lies beside the target, which keeps the rename within one folder.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file)
            throw std::runtime_error("Cannot open " + path.string() + " for writing.");
        try {
            Write(file, objectName, mesh);
        } catch (...) {
            // Closed first, because some platforms refuse to remove an open file.
            file.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw;
        }
        // Closing flushes the buffer, so an error such as a full disk may show only now; the
        // stream is therefore tested after it.
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw std::runtime_error("Cannot write " + path.string() + ".");
        }
    }
    std::filesystem::rename(temp, path);
}

}  // namespace app
