/*
 * Checks that the duel barrier places its cylinders on the navigation mesh around a centre object,
 * for floors at several heights. Each row sets up its own world and active mesh, builds the ring
 * through PlayerConflict and compares the returned count with the objects the template really
 * made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/testing/stepper.h"
#include "world/maps/player_conflict.h"

namespace {

using engine::Vector3;

// A flat square floor of side 2 * half at height y.
std::shared_ptr<const engine::NavMesh> Floor(float half, float y) {
    // The corner order of both triangles makes them face upwards, so the square counts as ground
    // to stand on.
    std::vector<Vector3> v{{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
    std::vector<int> t{0, 2, 1, 0, 3, 2};
    return engine::NavMesh::Build(v, t);
}

TEST(DuelRing, ThirtyCylindersOnAFloorUnderTheWholeCircle) {
    struct Row {
        float floorHeight;
        int placed;
        float cylinderHeight;
    };
    // On the floor; found only 10 units higher (placed at the raised point); out of reach.
    for (const Row& row : {Row{0, 30, 0}, Row{8, 30, 10}, Row{30, 0, 0}}) {
        SCOPED_TRACE(row.floorHeight);
        engine::testing::Stepper stepper;
        // A half side of 110 leaves 10 units of floor beyond the ring's radius of 100, so no
        // cylinder misses the floor sideways.
        engine::Navigation::SetActive(Floor(110, row.floorHeight));
        auto* conflict =
            engine::GameObject::Create("Conflict")->AddComponent<world::PlayerConflict>();
        auto* centre = engine::GameObject::Create("player");
        std::vector<engine::GameObject*> made;
        // The callback runs for each object made from the template and keeps them in order of
        // creation.
        engine::ObjectTemplate cylinder("DuelCylinder",
                                        [&made](engine::GameObject& o) { made.push_back(&o); });
        EXPECT_EQ(conflict->CreateCircularBarrier(cylinder, centre->transform()), row.placed);
        ASSERT_EQ(made.size(), static_cast<std::size_t>(row.placed));
        // With nothing placed there is no first cylinder to look at.
        if (row.placed > 0) {
            EXPECT_NEAR(made[0]->transform().position().x, 100.0f, 1e-3f);
            EXPECT_NEAR(made[0]->transform().position().y, row.cylinderHeight,
                        0.5f);  // the mesh's voxel height
        }
        // The active mesh is global state, so it is cleared before the next row or another test
        // can see it.
        engine::Navigation::SetActive(nullptr);
    }
}

}  // namespace
