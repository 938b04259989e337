/*
 * Checks the OBJ text produced for a map mesh, first straight from ObjMeshWriter and then through
 * WorldObjExporter, which takes the mesh and its placement from a scene object. The expected text
 * is an object header, vertices, normals and faces, with x negated and indices counted from 1.
 * Most tests start from the same small triangle and change one property of it. The exporter test
 * runs inside a Stepper whose data path is a temporary folder, so its files land there.
 */
#include "app/gamedata/obj_mesh_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "app/gamedata/map_world_mesh.h"
#include "app/gamedata/world_obj_exporter.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "tests/models/maps/temp_folder.h"

namespace {

using app::MapMesh;
using app::MapMeshObject;
using app::MapWorldMesh;
using app::ObjMeshWriter;
using app::WorldObjExporter;
using engine::Quaternion;
using engine::Vector3;

// Binary mode keeps line ends untouched, so the comparison with the golden file is byte for byte.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Position, rotation and scale keep their defaults, so the written numbers are these with x
// negated: (1, 2, 3) becomes -1 2 3, and indices 0, 1, 2 become 1, 2, 3.
MapMesh OneTriangle() {
    MapMesh mesh;
    mesh.vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.triangles = {0, 1, 2};
    return mesh;
}

TEST(ObjMeshWriter, OneTriangleMatchesTheGoldenFile) {
    ZorTest::TempFolder dir;
    const auto path = dir.path() / "Plain.obj";
    // The object name goes into the header line, so it has to be the one in the golden file. The
    // exporter test calls its object Ground for the same reason.
    ObjMeshWriter::WriteFile(path, "Ground", OneTriangle());
    EXPECT_EQ(ReadAll(path), ReadAll(std::filesystem::path(ZOR_SOURCE_DIR) /
                                     "tests/app/gamedata/golden/one_triangle.obj"));
    // No temporary file may stay beside the result after a successful write.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Plain.obj.tmp"));
}

TEST(ObjMeshWriter, FormatsVectorsWithAPointInAnyLocale) {
    EXPECT_EQ(ObjMeshWriter::FormatVector3({1.5f, -2.25f, 0}), "-1.500000 -2.250000 0.000000");
    // Six decimals, rounded: 0.0000004 drops to zero and -0.0000006 becomes -0.000001. The x of 0
    // must print without a minus sign, although negating a floating-point zero gives -0.
    EXPECT_EQ(ObjMeshWriter::FormatVector3({0, 0.0000004f, -0.0000006f}),
              "0.000000 0.000000 -0.000001");
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
    std::string saved = old ? old : "C";
    // Returns null where this locale is not installed, and the comparison is then skipped. German
    // writes a decimal comma, which would break the OBJ numbers.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_EQ(ObjMeshWriter::FormatVector3({1.5f, 2, 3}), "-1.500000 2.000000 3.000000");
        // The C locale belongs to the whole process, so it is put back for the tests that follow.
        std::setlocale(LC_ALL, saved.c_str());
    }
}

TEST(ObjMeshWriter, PlacesTheMeshInWorldSpace) {
    MapMesh mesh = OneTriangle();
    mesh.vertices = {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}};
    mesh.normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    mesh.position = {10, 1, 0};
    mesh.rotation = Quaternion::Euler(0, 90, 0);
    mesh.scale = {2, 2, 2};
    std::ostringstream out;
    ObjMeshWriter::Write(out, "World", mesh);
    // (1, 0, 0) scaled to 2, turned 90 degrees about y to (0, 0, -2), moved to (10, 1, -2);
    // the normal takes the rotation and the scale, not the move.
    EXPECT_NE(out.str().find("v -10.000000 1.000000 -2.000000\n"), std::string::npos) << out.str();
    // The normal keeps the length 2 it got from the scale; it is not brought back to unit length.
    EXPECT_NE(out.str().find("vn 0.000000 0.000000 -2.000000\n"), std::string::npos) << out.str();
    // The triangle keeps the mesh's order.
    EXPECT_NE(out.str().find("f 1//1 2//2 3//3\n"), std::string::npos) << out.str();
}

// A mesh without normals still writes the normal indices of its faces.
TEST(ObjMeshWriter, MeshWithoutNormalsStillWritesNormalIndices) {
    MapMesh mesh = OneTriangle();
    // Having no normals at all is allowed; having some, but fewer than the vertices, is refused in
    // RefusesBrokenMeshes.
    mesh.normals.clear();
    std::ostringstream out;
    ObjMeshWriter::Write(out, "Bare", mesh);
    EXPECT_EQ(out.str(),
              "# Object: Bare\n"
              "v -1.000000 2.000000 3.000000\n"
              "v -4.000000 5.000000 6.000000\n"
              "v -7.000000 8.000000 9.000000\n"
              "f 1//1 2//2 3//3\n");
}

// The three meshes break one rule each: index 3 where three vertices allow 0 to 2, two normals for
// three vertices, and two indices that do not fill a triangle.
TEST(ObjMeshWriter, RefusesBrokenMeshes) {
    MapMesh outOfRange = OneTriangle();
    outOfRange.triangles = {0, 1, 3};
    MapMesh fewNormals = OneTriangle();
    fewNormals.normals.pop_back();
    MapMesh partial = OneTriangle();
    partial.triangles = {0, 1};
    for (const MapMesh* m : {&outOfRange, &fewNormals, &partial}) {
        std::ostringstream out;
        EXPECT_THROW(ObjMeshWriter::Write(out, "x", *m), std::invalid_argument);
    }
    ZorTest::TempFolder dir;
    // The Map folder does not exist, and the writer reports that instead of creating it.
    EXPECT_THROW(ObjMeshWriter::WriteFile(dir.path() / "Map" / "a.obj", "x", OneTriangle()),
                 std::runtime_error);
    EXPECT_THROW(ObjMeshWriter::WriteFile(dir.path() / "b.obj", "x", outOfRange),
                 std::invalid_argument);
    // Neither failure may leave anything behind: no folder, no partial file, no temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(WorldObjExporter, WritesTheActiveScenesGroundIntoTheMapFolder) {
    ZorTest::TempFolder dir;
    engine::testing::Stepper::Options options;
    options.dataPath = dir.path().string();
    engine::testing::Stepper stepper(options);
    const auto folder = dir.path() / "Resources" / "_ZORServer" / "Data" / "Map";
    auto asset = std::make_shared<MapMeshObject>();
    const MapMesh one = OneTriangle();
    asset->vertices = one.vertices;
    asset->normals = one.normals;
    asset->triangles = one.triangles;
    // Declared outside the loop because the checks after it go on with the objects of the last
    // pass.
    engine::GameObject* world = nullptr;
    WorldObjExporter* exporter = nullptr;
    engine::testing::LogCapture log;

    // The scene name becomes the file name, so the passes write Cave.obj and, for the empty name,
    // just .obj.
    for (const std::string scene : {"Cave", ""}) {
        engine::SceneManager::Register(scene, [](engine::Scene) {});
        engine::SceneManager::LoadScene(scene);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
        world = engine::GameObject::Create("Ground");
        world->AddComponent<MapWorldMesh>()->mesh = asset;
        exporter = engine::GameObject::Create("Tools")->AddComponent<WorldObjExporter>();
        exporter->mapWorld = engine::Ref<engine::GameObject>(world);

        // Without the "Map" folder the error reaches the caller and no success is logged.
        std::filesystem::remove_all(folder);
        // The first pass leaves its folder and its success message behind; unless both are
        // cleared, the second pass could not show the failure.
        log.Clear();
        EXPECT_THROW(exporter->ExportWorld(), std::runtime_error) << scene;
        EXPECT_FALSE(log.Contains("Object exported successfully.")) << scene;

        std::filesystem::create_directories(folder);
        const auto path = folder / (scene + ".obj");
        EXPECT_EQ(exporter->ExportWorld(), path);
        EXPECT_EQ(ReadAll(path), ReadAll(std::filesystem::path(ZOR_SOURCE_DIR) /
                                         "tests/app/gamedata/golden/one_triangle.obj"))
            << scene;
        EXPECT_TRUE(log.Contains("Object exported successfully.")) << scene;
    }

    // Position, rotation and scale of the object: (1, 2, 3) scaled to (2, 4, 6), turned 90
    // degrees about y to (6, 4, -2) and moved by (10, 1, 0).
    world->transform().SetPosition({10, 1, 0});
    world->transform().SetEulerAngles({0, 90, 0});
    world->transform().SetLocalScale({2, 2, 2});
    const std::string text = ReadAll(exporter->ExportWorld());
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the text. The x of 16 is written as -16.
    EXPECT_EQ(text.rfind("# Object: Ground\nv -16.000000 5.000000 -2.000000\n", 0), 0u) << text;

    // Under a parent stretched along x, a child turned 90 degrees about y: the local x axis
    // turns onto -z, where the parent's stretch no longer reaches it.
    auto* stretched = engine::GameObject::Create("Stretched");
    stretched->transform().SetLocalScale({2, 1, 1});
    auto* turned = engine::GameObject::Create("Turned", &stretched->transform());
    turned->transform().SetLocalEulerAngles({0, 90, 0});
    auto unit = std::make_shared<MapMeshObject>();
    unit->vertices = {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}};
    unit->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    unit->triangles = {0, 1, 2};
    turned->AddComponent<MapWorldMesh>()->mesh = unit;
    exporter->mapWorld = engine::Ref<engine::GameObject>(turned);
    // The vertex (0, 0, 1) turns onto x, is stretched to 2 by the parent and is written as -2. The
    // vertex (1, 0, 0) ends at z = -1, unstretched, and the normals go the same way.
    EXPECT_EQ(ReadAll(exporter->ExportWorld()),
              "# Object: Turned\n"
              "v 0.000000 0.000000 -1.000000\n"
              "v -2.000000 0.000000 0.000000\n"
              "v 0.000000 0.000000 0.000000\n"
              "vn 0.000000 0.000000 -1.000000\n"
              "vn 0.000000 0.000000 -1.000000\n"
              "vn 0.000000 0.000000 -1.000000\n"
              "f 1//1 2//2 3//3\n");

    // An object without a MapWorldMesh has nothing to export, and the exporter throws.
    exporter->mapWorld = engine::Ref<engine::GameObject>(engine::GameObject::Create("Bare"));
    EXPECT_THROW(exporter->ExportWorld(), std::runtime_error);
}

}  // namespace
