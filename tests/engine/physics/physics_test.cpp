/*
 * Checks the physics queries against a small level whose distances can be worked out by hand. The
 * fixture builds the level afresh for each of its tests, which then cast rays and spheres or test
 * overlaps and identify what was met by the object's name. Queries go through static Physics
 * functions, so they see the objects without being handed them, and they answer from current
 * transforms without a simulation step. Two tests at the end stand apart from the level and cover
 * layer names and the refusal of malformed collision meshes.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::MeshCollider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vector3;
using engine::testing::ExpectNear;
using engine::testing::Stepper;

// Layers are bit numbers, not masks: a query needs 1 << kGroundLayer, which is 256, to select the
// ground.
constexpr int kGroundLayer = 8;
constexpr int kEnemyLayer = 7;

// The object comes back without a collider, so callers add one before queries can meet it. The
// name matters, since tests look objects up with Find and compare hits by name.
GameObject* Make(const std::string& name, Vector3 position, const std::string& tag = "Untagged",
                 int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->SetTag(tag);
    go->SetLayer(layer);
    return go;
}

// A small level: ground, a wall, an enemy capsule, a ball, a trigger volume, a mesh floor
// on a raised platform and an object on the "Ignore Raycast" layer.
class PhysicsLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // The box is 1 high and centred at y -0.5, which puts its top exactly at y 0. Heights in
        // the tests below are therefore distances to the ground.
        auto* ground = Make("Ground", {0, -0.5f, 0}, "Ground", kGroundLayer);
        ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});

        auto* wall = Make("Wall", {0, 2, 10});
        wall->AddComponent<BoxCollider>()->SetSize({10, 4, 2});  // z from 9 to 11

        // The capsule's centre is raised by 1, so it stands on the ground from y 0 to 2. With
        // radius 0.5 about z 20, a ray along z at x 0 meets it at z 19.5.
        auto* enemy = Make("Enemy", {0, 0, 20}, "Enemy", kEnemyLayer);
        auto* capsule = enemy->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2);

        auto* ball = Make("Ball", {-10, 1, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(1);

        // Spans x 9 to 11 and y 0 to 2, so a ray along x at y 1 from the origin enters it after 9.
        auto* zone = Make("Zone", {10, 1, 0});
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);

        // A two-triangle floor at y 5 over x, z in [20, 30], facing up.
        auto* platform = Make("Platform", {0, 5, 0}, "Ground", kGroundLayer);
        std::vector<Vector3> v{{20, 0, 20}, {30, 0, 20}, {20, 0, 30}, {30, 0, 30}};
        // The winding decides which side can be hit: (0, 2, 1) and (1, 2, 3) both give normals
        // along +y. Swapping two indices would turn a triangle over and make rays from above pass
        // through it.
        std::vector<int> t{0, 2, 1, 1, 2, 3};
        platform->AddComponent<MeshCollider>()->SetMesh(v, t);

        // Keeps the collider's default size, which the ray tests rely on being 1: its faces are at
        // z -9.5 and -10.5.
        auto* hidden = Make("Hidden", {0, 1, -10});
        hidden->SetLayer(2);
        hidden->AddComponent<BoxCollider>();
    }

    // Falls back to a plain string when there is no collider, so a missed query can be named
    // without following a null pointer.
    static std::string Name(const RaycastHit& hit) {
        return hit.collider ? hit.collider->gameObject().name() : "";
    }

    // As a fixture member it exists before SetUp creates the first object and lasts until the test
    // is over. These tests never step it.
    Stepper stepper_;
};

TEST_F(PhysicsLevel, RaysMeetTheFirstColliderOnTheirLayers) {
    // Rays do not meet a collider they start inside. From z 10, within the wall, the next surface
    // is the enemy's at 19.5, hence 9.5; from the ball's centre at x -10 the zone's face at 9 is
    // 19 away. Distance and normal are placeholders in rows that expect no hit.
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        const char* expected;  // "" for no hit
        float distance;
        Vector3 normal;
    } cases[] = {
        {"wall ahead",
         {0, 1, 0},
         {0, 0, 1},
         200,
         Physics::DefaultRaycastLayers,
         "Wall",
         9,
         {0, 0, -1}},
        {"too short", {0, 1, 0}, {0, 0, 1}, 8.5f, Physics::DefaultRaycastLayers, "", 0, {}},
        {"down to the ground",
         {3, 4, 3},
         {0, -1, 0},
         200,
         Physics::DefaultRaycastLayers,
         "Ground",
         4,
         {0, 1, 0}},
        {"ground masked out", {3, 4, 3}, {0, -1, 0}, 200, ~(1 << kGroundLayer), "", 0, {}},
        {"start inside the wall",
         {0, 1, 10},
         {0, 0, 1},
         200,
         Physics::DefaultRaycastLayers,
         "Enemy",
         9.5f,
         {0, 0, -1}},
        {"start on the ground's top",
         {3, 0, 3},
         {0, -1, 0},
         200,
         Physics::DefaultRaycastLayers,
         "",
         0,
         {}},
        {"start inside the ball",
         {-10, 1, 0},
         {1, 0, 0},
         200,
         Physics::DefaultRaycastLayers,
         "Zone",
         19,
         {-1, 0, 0}},
        {"start inside the capsule",
         {0, 1, 20},
         {0, 0, 1},
         5,
         Physics::DefaultRaycastLayers,
         "",
         0,
         {}},
        {"enemy layer only",
         {0, 1, 0},
         {0, 0, 1},
         200,
         1 << kEnemyLayer,
         "Enemy",
         19.5f,
         {0, 0, -1}},
        {"ball side",
         {-20, 1, 0},
         {1, 0, 0},
         200,
         Physics::DefaultRaycastLayers,
         "Ball",
         9,
         {-1, 0, 0}},
        {"mesh from above",
         {25, 10, 25},
         {0, -1, 0},
         200,
         Physics::DefaultRaycastLayers,
         "Platform",
         5,
         {0, 1, 0}},
        {"mesh from below", {25, 2, 25}, {0, 1, 0}, 200, Physics::DefaultRaycastLayers, "", 0, {}},
        {"ignore raycast layer",
         {0, 1, -5},
         {0, 0, -1},
         20,
         Physics::DefaultRaycastLayers,
         "",
         0,
         {}},
        {"ignore raycast layer asked for",
         {0, 1, -5},
         {0, 0, -1},
         20,
         Physics::AllLayers,
         "Hidden",
         4.5f,
         {0, 0, 1}},
        {"zero length", {0, 1, 0}, {0, 0, 1}, 0, Physics::AllLayers, "", 0, {}},
        {"no direction", {0, 1, 0}, {0, 0, 0}, 200, Physics::AllLayers, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.expected[0] != 0);
        // The overload without a hit result must agree with the full one, misses included.
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask), found);
        if (!found)
            continue;
        EXPECT_EQ(Name(hit), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The direction is normalized first because the distance is in world units along the ray,
        // whatever the length of the vector passed in.
        ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance, 1e-3f);
        ExpectNear(hit.normal, c.normal, 1e-3f);
    }
}

TEST_F(PhysicsLevel, RaysReadTagsAndMeetTriggersUnlessTold) {
    RaycastHit hit;
    Ray toZone({0, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(Physics::Raycast(toZone, hit, 200));
    EXPECT_EQ(Name(hit), "Zone");
    // The per-call argument overrides the global setting in both directions: Ignore skips the zone
    // while the setting is on, and Collide below finds it while the setting is off. Nothing else
    // lies on this ray, so skipping the trigger means no hit.
    EXPECT_FALSE(Physics::Raycast(toZone, hit, 200, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(toZone, hit, 200));
    EXPECT_TRUE(Physics::Raycast(toZone, hit, 200, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    // The setting is static, so it is put back rather than left off for whatever runs next.
    Physics::SetQueriesHitTriggers(true);

    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, 30}, {0, 0, -1}), hit, 200));
    EXPECT_TRUE(hit.collider->CompareTag("Enemy"));
    EXPECT_EQ(hit.transform(), &GameObject::Find("Enemy")->transform());
}

TEST_F(PhysicsLevel, RaycastAllListsEachColliderOnceNearestFirst) {
    // AllLayers is needed for Hidden to be listed. From z -30 the faces lie at z -10.5, 9 and
    // 19.5, giving distances 19.5, 39 and 49.5.
    auto hits = Physics::RaycastAll(Ray({0, 1, -30}, {0, 0, 1}), 200, Physics::AllLayers);
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(Name(h));
    EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Wall", "Enemy"}));
    for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    // Through the platform mesh from above: one hit for the mesh, then the ground.
    hits = Physics::RaycastAll(Ray({25, 10, 25}, {0, -1, 0}), 200);
    names.clear();
    for (auto& h : hits)
        names.push_back(Name(h));
    EXPECT_EQ(names, (std::vector<std::string>{"Platform", "Ground"}));
}

TEST_F(PhysicsLevel, CollidersFollowTheirObjects) {
    GameObject* wall = GameObject::Find("Wall");
    RaycastHit hit;
    // No step follows the move: the next query must already see the collider at its new place.
    wall->transform().SetPosition({0, 2, 5});  // z from 4 to 6
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 200));
    EXPECT_NEAR(hit.distance, 4, 1e-3f);

    // Turned a quarter about y, the wall is 10 deep along z: from 0 to 10.
    wall->transform().SetEulerAngles({0, 90, 0});
    ASSERT_TRUE(Physics::Raycast({0, 1, -3}, {0, 0, 1}, hit, 200));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);

    // Scaled by its parent.
    GameObject* holder = Make("Holder", {0, 0, 0});
    holder->transform().SetLocalScale({1, 1, 3});
    GameObject* ball = GameObject::Find("Ball");
    ball->transform().SetParent(&holder->transform(), false);
    // Set after attaching, so the ball's world position is known whatever the parent contributes.
    // The scaled sphere then reaches from x -13 to -7, and the ray from -20 travels 7.
    ball->transform().SetPosition({-10, 1, 0});
    ASSERT_TRUE(Physics::Raycast({-20, 1, 0}, {1, 0, 0}, hit, 200));
    EXPECT_NEAR(hit.distance, 7, 1e-3f);  // radius 1 times the largest scale, 3

    // Disabled colliders and inactive objects are not met.
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    // The turned wall still covers z 0 to 10, so reaching the enemy behind it shows that the
    // disabled box is skipped.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 200));
    EXPECT_EQ(Name(hit), "Enemy");
    GameObject::Find("Enemy")->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 200));
    wall->GetComponent<BoxCollider>()->SetEnabled(true);
    // Starts at z -3 because the turned wall's near face is at z 0, and a ray from there would
    // begin on the surface instead of in front of it.
    EXPECT_TRUE(Physics::Raycast({0, 1, -3}, {0, 0, 1}, hit, 200));
}

TEST_F(PhysicsLevel, SphereCastsFindTheGroundBelow) {
    const int ground = 1 << kGroundLayer;
    struct Case {
        const char* what;
        Vector3 origin;
        float radius, maxDistance;
        int mask;
        const char* expected;
        float pointY;
    } cases[] = {
        {"open ground", {3, 0.5f, 3}, 0.2f, 10, ground, "Ground", 0},
        {"platform mesh", {25, 5.5f, 25}, 0.2f, 10, ground, "Platform", 5},
        {"below the platform", {25, 4.9f, 25}, 0.2f, 10, ground, "Ground", 0},
        {"ground masked out", {3, 0.5f, 3}, 0.2f, 10, 1 << kEnemyLayer, "", 0},
        {"starts touching the ground", {3, 0.1f, 3}, 0.2f, 10, ground, "", 0},
        {"out of reach", {3, 20, 3}, 0.2f, 10, ground, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool found =
            Physics::SphereCast(c.origin, c.radius, Vector3::down(), hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.expected[0] != 0);
        if (!found)
            continue;
        EXPECT_EQ(Name(hit), c.expected);
        // Holds for the platform as well, since both objects carry this tag and layer; the name is
        // what tells them apart.
        EXPECT_TRUE(hit.collider->CompareTag("Ground"));
        EXPECT_NEAR(hit.point.y, c.pointY, 1e-2f);
        EXPECT_NEAR(hit.distance, c.origin.y - c.radius - c.pointY, 1e-2f);
    }
    // Sideways into the wall, stopping where the sphere first touches it.
    RaycastHit hit;
    // At height 1.5 a sphere of radius 1 clears the ground by 0.5, so the wall is the first thing
    // it can touch. The near face is at z 9, so the centre stops at 8.
    ASSERT_TRUE(Physics::SphereCast(Ray({0, 1.5f, 0}, {0, 0, 1}), 1, hit, 200));
    EXPECT_EQ(Name(hit), "Wall");
    EXPECT_NEAR(hit.distance, 8, 1e-2f);
    EXPECT_NEAR(hit.point.z, 9, 1e-2f);
}

TEST_F(PhysicsLevel, CheckSphereTestsOverlapOnTheLayers) {
    struct Case {
        Vector3 center;
        float radius;
        int mask;
        bool expected;
    } cases[] = {
        {{0, 1, 17}, 2.4f, 1 << kEnemyLayer, false},  // the capsule is 2.5 away
        {{0, 1, 17}, 2.6f, 1 << kEnemyLayer, true},
        {{0, 1, 17}, 40, 1 << kEnemyLayer, true},
        {{0, 1, 17}, 40, 1 << 10, false},
        {{0, 3, 0}, 1, Physics::DefaultRaycastLayers, false},
        {{0, 3, 0}, 1, 1 << kGroundLayer, false},
        {{0, 0.5f, 0}, 1, 1 << kGroundLayer, true},
        {{0, 1.5f, -10}, 1, Physics::DefaultRaycastLayers, false},  // only "Ignore Raycast" there
        {{0, 1.5f, -10}, 1, Physics::AllLayers, true},
    };
    // The test measures to the collider's surface: from z 17 the capsule begins at 19.5, so radius
    // 2.4 misses and 2.6 overlaps. A sphere wholly enclosing the capsule counts too, as radius 40
    // shows, but not when the mask selects a layer without objects.
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, c.mask), c.expected)
            << c.center.z << " r " << c.radius;
    }
    auto near = Physics::OverlapSphere({0, 1, 15}, 6);
    std::vector<std::string> names;
    for (Collider* c : near)
        names.push_back(c->gameObject().name());
    // The comparison depends on order. The surfaces are 1, 4 and 4.5 away from the centre, which
    // is also the order in which the objects were created.
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Wall", "Enemy"}));
}

TEST(LayerMask, NamesAndMasks) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Transparent"), -1);
    engine::LayerMask::SetLayerName(9, "Transparent");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Transparent"), 9);
    EXPECT_EQ(engine::LayerMask::LayerToName(9), "Transparent");
    // A name without a layer adds no bit, so the result is 1 + 512 = 513 and not an error.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Transparent", "Nothing"}), 1 | 1 << 9);
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    engine::LayerMask::SetLayerName(9, "");
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);
}

TEST(MeshCollider, RefusesBrokenMeshes) {
    Stepper stepper;
    auto* mc = GameObject::Create("m")->AddComponent<MeshCollider>();
    std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow indices 0 to 2, so 3 is just past the end; the partial list below is
    // not a multiple of three.
    std::vector<int> outOfRange{0, 1, 3};
    std::vector<int> negative{0, -1, 2};
    std::vector<int> partial{0, 1};
    EXPECT_THROW(mc->SetMesh(v, outOfRange), engine::CollisionMeshError);
    EXPECT_THROW(mc->SetMesh(v, negative), engine::CollisionMeshError);
    EXPECT_THROW(mc->SetMesh(v, partial), engine::CollisionMeshError);
    // The indices used with this are valid, so the throw can come from the NaN coordinate alone.
    std::vector<Vector3> bad{{0, 0, 0}, {1, 0, 0}, {0, NAN, 1}};
    std::vector<int> ok{0, 2, 1};
    EXPECT_THROW(mc->SetMesh(bad, ok), engine::CollisionMeshError);
    // An empty mesh is met by nothing.
    EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 5));
    // The same collider accepts a good mesh after the refusals. The winding (0, 2, 1) faces up,
    // towards the ray, and the point (0.2, 0.2) is inside the triangle because its coordinates add
    // up to less than 1.
    mc->SetMesh(v, ok);
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 5));
}

}  // namespace
