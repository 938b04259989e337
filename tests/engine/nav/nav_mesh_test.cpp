/*
 * Builds meshes from raw vertices and triangle indices and queries them for the nearest walkable
 * point. The first tests sample a mesh they own, varying distance and area mask, and another feeds
 * the builder input it must reject with an exception. The last test goes through the global
 * Navigation, which takes over the mesh it is given and answers for it.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

// A flat square floor of side 2 * half at height y, as two triangles.
std::unique_ptr<NavMesh> Floor(float half, float y = 0) {
    std::vector<Vector3> v{{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
    // Both triangles are wound so that their normals point up; the builder throws when nothing is
    // walkable, as the wall below shows.
    std::vector<int> t{0, 2, 1, 0, 3, 2};
    return NavMesh::Build(v, t);
}

TEST(NavMesh, SamplesPointsWithinRadiusOfTheFloor) {
    auto mesh = Floor(50);
    ASSERT_GT(mesh->PolygonCount(), 0);
    struct Case {
        Vector3 p;
        float radius;
        bool found;
    } cases[] = {
        {{0, 0, 0}, 5, true},      {{10, 3, -20}, 5, true}, {{0, 10, 0}, 5, false},
        {{53, 0, 0}, 5, true},     {{58, 0, 0}, 5, false},  {{0, -4, 0}, 5, true},
        {{200, 0, 200}, 5, false},
    };
    // With the edge at x 50, a point at x 53 is 3 away and found with radius 5, while x 58 is 8
    // away and missed. The hit is read after a success only.
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(mesh->SamplePosition(c.p, hit, c.radius), c.found)
            << c.p.x << "," << c.p.y << "," << c.p.z;
        if (c.found) {
            EXPECT_LE(hit.distance, c.radius);
            EXPECT_NEAR(hit.position.y, 0, 0.5f);
            EXPECT_EQ(hit.area, NavMesh::WalkableArea);
        }
    }
}

TEST(NavMesh, AreaMaskExcludesTheWalkableArea) {
    auto mesh = Floor(20);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->SamplePosition({0, 0, 0}, hit, 5, 1 << NavMesh::WalkableArea));
    // This mask names area 3 alone, so the floor under the point does not count.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, hit, 5, 1 << 3));
}

TEST(NavMesh, RefusesBrokenGeometry) {
    std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    std::vector<int> outOfRange{0, 1, 3};
    std::vector<int> negative{0, -1, 2};
    std::vector<int> partial{0, 1};
    EXPECT_THROW(NavMesh::Build(v, outOfRange), engine::NavMeshBuildError);
    EXPECT_THROW(NavMesh::Build(v, negative), engine::NavMeshBuildError);
    EXPECT_THROW(NavMesh::Build(v, partial), engine::NavMeshBuildError);
    EXPECT_THROW(NavMesh::Build({}, {}), engine::NavMeshBuildError);
    // A wall is not walkable.
    std::vector<Vector3> wall{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    std::vector<int> wallTris{0, 1, 2, 0, 2, 3};
    EXPECT_THROW(NavMesh::Build(wall, wallTris), engine::NavMeshBuildError);
}

TEST(Navigation, QueriesTheActiveMesh) {
    NavMeshHit hit;
    engine::Navigation::SetActive(nullptr);
    EXPECT_FALSE(engine::Navigation::SamplePosition({0, 0, 0}, hit, 5));
    engine::Navigation::SetActive(Floor(10));
    EXPECT_TRUE(engine::Navigation::SamplePosition({0, 0, 0}, hit, 5));
    // The active mesh is global, so it is cleared again for later tests.
    engine::Navigation::SetActive(nullptr);
}

}  // namespace
