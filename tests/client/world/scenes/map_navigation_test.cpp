/*
 * Loads the sample map scenes in turn and checks what each leaves in the engine: the active
 * navigation mesh and a ground that physics rays can hit. Scenes are registered once per test, and
 * every check follows Open, which loads a scene and steps one frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "tests/client/world/world_fixture.h"
#include "world/scenes/map_scenes.h"

namespace {

// The map scenes of the sample data, loaded one after the other.
class MapNavigation : public fixtures::World {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(std::string(ZOR_SOURCE_DIR) + "/data");
        ASSERT_EQ(world::MapScenes::RegisterFromData(), 3);
    }
    // The active mesh is static state and would otherwise carry over into the next test.
    void TearDown() override { engine::Navigation::SetActive(nullptr); }

    void Open(const std::string& level) {
        engine::SceneManager::LoadScene(level);
        // The load is completed by a frame, so the active scene is checked only after this step.
        stepper.Step();
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), level);
    }
};

TEST_F(MapNavigation, TheCurrentMapsMeshIsTheActiveOne) {
    Open("Greenvale");
    auto greenvale = engine::Navigation::Active();
    ASSERT_NE(greenvale, nullptr);
    engine::NavMeshHit hit;
    // The point is 3 above the ground and the search reaches 5, so it finds the mesh. At x = 150
    // no part of the mesh is within 5.
    EXPECT_TRUE(engine::Navigation::SamplePosition({50, 3, 50}, hit, 5));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.5f);
    EXPECT_FALSE(engine::Navigation::SamplePosition({150, 0, 0}, hit, 5));

    Open("EmberCaves");
    auto caves = engine::Navigation::Active();
    ASSERT_NE(caves, nullptr);
    EXPECT_NE(caves, greenvale);
    // Back on a map already seen: its mesh is not built again.
    Open("Greenvale");
    EXPECT_EQ(engine::Navigation::Active(), greenvale);
}

TEST_F(MapNavigation, TheGroundStopsRays) {
    Open("Greenvale");
    auto* ground = engine::GameObject::Find("MapWorld");
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->GetComponent<engine::MeshCollider>(), nullptr);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({10, 50, 10}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

}  // namespace
