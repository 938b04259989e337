/*
 * Checks the components that draw things: skinned meshes, sprites, particle systems, lines, trails
 * and the ground circle. Each test builds its objects in a scene driven by the fixture's stepper,
 * which supplies the time that particles and trails depend on. Calls with bad input are expected
 * to be logged and refused rather than to throw, and LogCapture counts those messages.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/circle_indicator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Rect;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector3;
using engine::testing::ExpectNear;
using engine::testing::LogCapture;
using engine::testing::Stepper;

class RenderObjectsTest : public ::testing::Test {
protected:
    Stepper stepper;
};

TEST_F(RenderObjectsTest, SkinnedMeshBonesAreFoundByName) {
    auto* root = GameObject::Create("body");
    auto* hip = GameObject::Create("Bip01_Pelvis", &root->transform());
    auto* hand = GameObject::Create("Bip01_R_Hand", &hip->transform());
    auto* r = GameObject::Create("piece", &root->transform())
                  ->AddComponent<engine::SkinnedMeshRenderer>();
    // A null bone is allowed and keeps its slot, so later bones keep their index and its name
    // reads as empty.
    r->SetBones({&hip->transform(), nullptr, &hand->transform()});
    r->SetRootBone(&hip->transform());
    EXPECT_EQ(r->FindBone("Bip01_R_Hand"), &hand->transform());
    EXPECT_EQ(r->FindBone("Bip01_L_Hand"), nullptr);
    EXPECT_EQ(r->boneNames(), (std::vector<std::string>{"Bip01_Pelvis", "", "Bip01_R_Hand"}));
    engine::Object::Destroy(hand);
    // The step lets the destruction take effect. The bone's slot then stays in the list but
    // behaves like a null one.
    stepper.Step();
    EXPECT_EQ(r->FindBone("Bip01_R_Hand"), nullptr);
    EXPECT_EQ(r->boneNames()[2], "");
}

TEST_F(RenderObjectsTest, SpritesAreCutFromDecodedTexturesInsideTheirBounds) {
    auto texture = std::make_shared<Texture2D>(64, 32, std::vector<std::uint8_t>(64 * 32 * 4));
    auto full = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->texture(), texture);
    // The pivot goes in as a fraction and comes out in pixels: 0.5 of 64 is 32, and 0.5 of 32 is
    // 16.
    EXPECT_EQ(full->pivot(), (engine::Vector2{32, 16}));
    // The size is in world units, with 100 pixels to a unit by default: 64 / 100 = 0.64.
    EXPECT_EQ(full->size(), (engine::Vector2{0.64f, 0.32f}));

    LogCapture log;
    // One is a pixel too wide, one starts left of the texture, one ends at 68 by 38 in a 64 by 32
    // texture, and one has no width.
    const Rect outside[] = {{0, 0, 65, 32}, {-1, 0, 10, 10}, {60, 30, 8, 8}, {0, 0, 0, 10}};
    for (Rect r : outside)
        EXPECT_EQ(Sprite::Create(texture, r, {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 1, 1}, {0, 0}, 0), nullptr);
    // Four rectangles, the null texture and the zero last argument make six refusals, with one
    // message each.
    EXPECT_EQ(log.Count("Sprite.Create"), 6u);
}

TEST_F(RenderObjectsTest, ParticlesEmitForTheirDurationAndLiveOnAfterIt) {
    auto* go = GameObject::Create("blood");
    auto* ps = go->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("drops", &go->transform())->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    // The first argument extends the stop to child systems, which is why the child is stopped as
    // well.
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(child->isStopped());

    ps->main().loop = false;
    ps->main().duration = 1;
    ps->main().startLifetime = 0.5f;
    // At double speed 0.45 s of frames are 0.9 s of simulation, still inside the duration of 1.
    ps->main().simulationSpeed = 2;
    ps->Play(false);
    EXPECT_FALSE(child->isPlaying());
    stepper.StepSeconds(0.45);
    EXPECT_TRUE(ps->isEmitting());
    stepper.StepSeconds(0.1);  // one second of simulation
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Now 0.85 s have passed, or 1.7 s simulated. Particles born just before 1.0 live 0.5 longer
    // and are gone by 1.5.
    stepper.StepSeconds(0.3);
    EXPECT_FALSE(ps->isPlaying());

    child->Play();
    child->Stop();  // stops emitting; the particles fade over their lifetime
    EXPECT_TRUE(child->isPlaying());
    // The child still has its default lifetime and speed, and this wait is meant to outlast its
    // last particles.
    stepper.StepSeconds(5.1);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(RenderObjectsTest, LinePointsAreSetInsideTheirCount) {
    auto* line = GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 2, 3});
    line->SetPosition(1, {4, 5, 6});
    LogCapture log;
    // With two points the valid indices are 0 and 1. A write outside them is logged and leaves the
    // points alone.
    line->SetPosition(2, {7, 8, 9});
    line->SetPosition(-1, {7, 8, 9});
    EXPECT_EQ(log.Count("out of bounds"), 2u);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vector3{4, 5, 6}));
    EXPECT_EQ(line->GetPosition(5), Vector3{});
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(RenderObjectsTest, TrailsKeepPointsForTheirTime) {
    auto* go = GameObject::Create("arrow");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    // A limit between two frame times avoids rounding trouble: points aged 0 to 0.4 s stay, the
    // one aged 0.5 s goes, which leaves five.
    trail->time = 0.45f;
    for (int i = 0; i < 30; ++i) {
        go->transform().Translate({1, 0, 0});
        stepper.Step(0.1);
    }
    EXPECT_EQ(trail->positionCount(), 5);  // ten per second
    ExpectNear(trail->GetPosition(4), go->transform().position());
    // Index 0 is the oldest point, four moves of one unit behind the newest.
    ExpectNear(trail->GetPosition(0), go->transform().position() - Vector3{4, 0, 0});
    trail->emitting = false;
    stepper.StepSeconds(0.6);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderObjectsTest, TheGroundCircleShowsItsRadiusAndFillAfterARefresh) {
    auto* go = GameObject::Create("indicator");
    go->transform().SetPosition({10, 1, 10});
    auto* circle = go->AddComponent<engine::CircleIndicator>();
    circle->SetRadius(60);
    circle->SetFill(1);
    // The setters just store values. What is shown changes on Refresh, so several changes can
    // share one rebuild.
    EXPECT_EQ(circle->shownRadius(), 0);
    circle->Refresh();
    EXPECT_EQ(circle->shownRadius(), 60);
    EXPECT_EQ(circle->shownFill(), 1);
    ASSERT_EQ(circle->outline().size(),
              static_cast<std::size_t>(engine::CircleIndicator::kSegments));
    for (Vector3 p : circle->outline()) {
        // Outline points are in world space, centred on the object and level with its height.
        EXPECT_NEAR(Vector3::Distance(p, {10, 1, 10}), 60, 1e-3);
        EXPECT_EQ(p.y, 1);
    }
    circle->SetFill(3);
    circle->Refresh();
    // A fill above 1 is shown as 1.
    EXPECT_EQ(circle->shownFill(), 1);
    EXPECT_EQ(circle->refreshCount(), 2);
}

}  // namespace
