/*
 * Tests three actors that work without the server messages: a spawner that replaces a dead
 * monster, a mob that walks round a list of points, and a destination marker that the player
 * clears by touching it. Each case builds its small scene by hand and then steps at 30 frames a
 * second. Distances and waiting times are chosen so that they can be counted in those frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/stepper.h"
#include "ui/camera/switch_controls.h"
#include "world/actors/arrived_destination.h"
#include "world/actors/enemy_spawner.h"
#include "world/actors/mob_controller.h"

namespace {

using engine::GameObject;
using engine::Vector3;

engine::testing::Stepper::Options Frames() {
    engine::testing::Stepper::Options o;
    // At this rate a speed of 30 is exactly one unit a frame, which the walking and marker cases
    // rely on.
    o.frameSeconds = 1.0 / 30.0;
    return o;
}

class StandAlone : public ::testing::Test {
protected:
    engine::testing::Stepper stepper{Frames()};
};

TEST_F(StandAlone, TheSpawnerBringsOneMonsterBackAfterTheRespawnTimeUnderTheCrowList) {
    engine::Resources::RegisterTemplate("Test/Wolf", engine::ObjectTemplate("Wolf", nullptr));
    auto* page = GameObject::Create("CrowList");
    page->SetTag("CrowListPage");
    auto* points = GameObject::Create("SpawnPoints");
    points->transform().SetPosition({5, 0, 7});
    auto* spawner = GameObject::Create("Spawner")->AddComponent<world::EnemySpawner>();
    spawner->newEnemy = engine::Resources::LoadTemplate("Test/Wolf");
    spawner->spawnPoints = engine::Ref<engine::Transform>(&points->transform());
    spawner->respawnTime = 3;
    stepper.Step();
    // The flag reports a death from outside. The spawner clears it on the next step and starts
    // waiting, so one death cannot be counted twice.
    spawner->someoneIsDead = true;
    stepper.Step();
    EXPECT_FALSE(spawner->someoneIsDead);
    // 2.9 s is still short of the respawn time of 3; the 0.2 s that follow go past it.
    stepper.StepSeconds(2.9);
    EXPECT_EQ(page->transform().childCount(), 0u);
    stepper.StepSeconds(0.2);
    ASSERT_EQ(page->transform().childCount(), 1u);
    // The spawn point lends only its position; the monster's parent is the object tagged as the
    // crow list page.
    EXPECT_EQ(points->transform().childCount(), 0u);
    EXPECT_EQ(page->transform().GetChild(0)->position(), (Vector3{5, 0, 7}));
    // One death, one monster.
    stepper.StepSeconds(5);
    EXPECT_EQ(page->transform().childCount(), 1u);
}

TEST_F(StandAlone, TheSpawnerWithoutATemplateSpawnsNothing) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<world::EnemySpawner>();
    spawner->someoneIsDead = true;
    EXPECT_NO_THROW(stepper.StepSeconds(1));
    // The flag is used up even though there is nothing to spawn, so the request does not stay
    // pending.
    EXPECT_FALSE(spawner->someoneIsDead);
}

TEST_F(StandAlone, TheMobControllerWalksRoundItsPointsAndWrapsToTheFirst) {
    auto* mob = GameObject::Create("Mob");
    auto* animator = mob->AddComponent<engine::Animator>();
    // The walk is judged by this flag alone, so the animator needs no walking state.
    animator->SetRuntimeAnimatorController(engine::RuntimeAnimatorController::FromJson(
        R"({"parameters": [{"name": "isMobWalk", "type": "Bool"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})"));
    // The controller finds the animator on its own object, as the check on anim shows, so the
    // animator is added first.
    auto* controller = mob->AddComponent<world::MobController>();
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{2.5f, 0, 0}}) {
        auto* point = GameObject::Create("Point");
        point->transform().SetPosition(at);
        controller->points.emplace_back(&point->transform());
    }
    controller->speed = 30;  // one unit a frame
    controller->rotationSpeed = 30;
    ASSERT_EQ(controller->anim.get(), animator);

    stepper.Step();  // at point 0 already: next point
    // The step that finds the mob at a point only moves the index on; walking starts with the next
    // step.
    EXPECT_EQ(controller->current, 1u);
    EXPECT_FALSE(animator->GetBool("isMobWalk"));
    stepper.Step();
    EXPECT_TRUE(animator->GetBool("isMobWalk"));
    EXPECT_NEAR(mob->transform().position().x, 1, 1e-4f);
    // Faces the point it walks to: along +x.
    EXPECT_NEAR(mob->transform().forward().x, 1, 1e-3f);
    stepper.StepFrames(2);
    // From x = 1 two more frames would lead to 3, but the mob stops at the point itself, 2.5.
    EXPECT_EQ(mob->transform().position(), (Vector3{2.5f, 0, 0}));
    stepper.Step();  // arrived: back to the first point
    EXPECT_EQ(controller->current, 0u);
    // The way back of 2.5 units runs over 1.5 and 0.5 and ends exactly at 0 in the third frame.
    stepper.StepFrames(3);
    EXPECT_EQ(mob->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(StandAlone, ThePlayerWalkingIntoTheDestinationMarkerRemovesItAndFreesTheJoystick) {
    auto* marker = GameObject::Create("Destination");
    marker->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* destination = marker->AddComponent<world::ArrivedDestination>();
    EXPECT_EQ(world::ArrivedDestination::instance.get(), destination);

    // Another body passing through leaves it.
    auto* other = GameObject::Create("Wolf");
    other->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    other->AddComponent<engine::Rigidbody>();
    stepper.Step();
    EXPECT_EQ(world::ArrivedDestination::instance.get(), destination);
    engine::Object::Destroy(other);

    auto* player = GameObject::Create("PlayerBody");
    player->SetTag("Player");
    // Three frames of one unit each bring the player from -3 to the marker's centre.
    player->transform().SetPosition({-3, 0, 0});
    player->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    player->AddComponent<engine::Rigidbody>()->SetVelocity({30, 0, 0});
    auto* controls = player->AddComponent<ui::SwitchControls>();
    // Starting from false makes sure that the value true below comes from the arrival.
    controls->onJoystick = false;
    stepper.StepFrames(3);
    EXPECT_TRUE(controls->onJoystick);
    // Once the marker is removed, the static reference reads null as well.
    EXPECT_EQ(world::ArrivedDestination::instance.get(), nullptr);
}

}  // namespace
