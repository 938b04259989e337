/*
 * Runs the occlusion component over simulated time with the camera at z -10, the player at z 10
 * and a wall between them. While the wall blocks the view its entry in objectHitTimers grows; past
 * a delay its renderers get copies of their materials, which fade to half opacity. Once the wall
 * is no longer what blocks the view, the copies fade back and the recorded originals return. The
 * tests move or add obstacles at chosen moments and compare material pointers, since a restored
 * renderer must hold the very same material and not an equal one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "tests/client/doubles/recording_actors.h"
#include "ui/camera/transparent_object.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

constexpr int kTransparentLayer = 9;
// Has to match the component's message. If the wording there changes, the test that expects it
// zero times would pass without proving anything.
constexpr const char* kClear = "No obstacles between camera and player.";

class TransparentObjectTest : public ::testing::Test {
protected:
    TransparentObjectTest() {
        // Layer names are shared state outside the fixture, so the destructor clears this one
        // again for later tests.
        engine::LayerMask::SetLayerName(kTransparentLayer, "Transparent");
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->transform().SetPosition({0, 0, -10});

        auto* body = GameObject::Create("Body");
        body->transform().SetPosition({0, 0, 10});
        // Six parts so that index 5 exists; that child alone gets a collider and stands for the
        // player at the far end of the view line.
        for (int i = 0; i < 6; ++i)
            GameObject::Create("Part", &body->transform());
        body->transform().GetChild(5)->gameObject().AddComponent<engine::SphereCollider>();
        hud = GameObject::Create("HUD")->AddComponent<doubles::RecordingHudHub>();
        hud->coordinate = &body->transform();
        // The hub and its coordinate are set before the occlusion component is created, and no
        // step runs in this constructor, so a test can still change them first.
        ui::IHudHub::Instance.Set(hud);

        wall = Obstacle("Wall", 0, kTransparentLayer, wallMaterial);
        wallRenderer = wall->GetComponent<MeshRenderer>();
        // A child renderer with its own material and no collider: it can fade only together with
        // the wall, not by being hit.
        trimRenderer = GameObject::Create("Trim", &wall->transform())->AddComponent<MeshRenderer>();
        trimRenderer->SetSharedMaterials({trimMaterial});
        occlusion = GameObject::Create("Occlusion")->AddComponent<ui::TransparentObject>();
    }
    ~TransparentObjectTest() override { engine::LayerMask::SetLayerName(kTransparentLayer, ""); }

    GameObject* Obstacle(const char* name, float z, int layer, std::shared_ptr<Material> m) {
        auto* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition({0, 0, z});
        // Centred on the view line at x 0 and y 0, and 2 units to either side, so MoveAway's x of
        // 100 is well clear of it.
        o->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.5f});
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({std::move(m)});
        return o;
    }
    static std::shared_ptr<Material> Opaque(float red) {
        // A new shader and material per call, so comparing pointers tells one obstacle's material
        // from another's.
        auto m = std::make_shared<Material>(std::make_shared<engine::Shader>(
            "Standard", std::map<std::string, std::string, std::less<>>{{"RenderType", "Opaque"}}));
        m->SetColor({red, 0, 0, 1});
        return m;
    }
    static float Alpha(const engine::Renderer* r) { return r->sharedMaterials().at(0)->color().a; }
    void MoveAway(GameObject* o) { o->transform().SetPosition({100, 0, 0}); }

    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
    std::shared_ptr<Material> wallMaterial = Opaque(0.2f);
    std::shared_ptr<Material> trimMaterial = Opaque(0.7f);
    doubles::RecordingHudHub* hud = nullptr;
    GameObject* wall = nullptr;
    MeshRenderer* wallRenderer = nullptr;
    MeshRenderer* trimRenderer = nullptr;
    ui::TransparentObject* occlusion = nullptr;
};

TEST_F(TransparentObjectTest, AShortCrossingNeverFadesAndItsTimerStartsAgain) {
    const auto before = wallRenderer->sharedMaterials();
    // Long enough to run the timer up but short of the delay. Two such stretches add up to 0.6
    // seconds, past the 0.55 at which the other tests see a fade, so a timer that was not reset
    // would be caught.
    stepper.StepSeconds(0.3);
    EXPECT_GT(occlusion->objectHitTimers.at(wall), 0.2f);
    MoveAway(wall);
    stepper.StepSeconds(0.1);
    // The entry stays in the map at zero; at() would throw if it had been erased.
    EXPECT_EQ(occlusion->objectHitTimers.at(wall), 0);
    wall->transform().SetPosition({0, 0, 0});
    stepper.StepSeconds(0.3);
    EXPECT_TRUE(occlusion->fadedObjects.empty());
    EXPECT_FALSE(occlusion->isFading);
    EXPECT_EQ(wallRenderer->sharedMaterials(), before);
}

TEST_F(TransparentObjectTest, BothRenderersFadeToHalfAndGetTheirOwnMaterialsBack) {
    const auto wallBefore = wallRenderer->sharedMaterials();
    // The counter spans more than this test, so only the difference is compared.
    const auto copies = Material::copiesMade();
    stepper.StepSeconds(0.55);
    EXPECT_TRUE(occlusion->isFading);
    EXPECT_EQ(occlusion->fadedObjects.count(wall), 1u);
    stepper.StepSeconds(1.0);
    EXPECT_FALSE(occlusion->isFading);
    // One copy per faded material, not one a frame.
    EXPECT_EQ(Material::copiesMade() - copies, 2u);
    for (const engine::Renderer* r : {static_cast<engine::Renderer*>(wallRenderer),
                                      static_cast<engine::Renderer*>(trimRenderer)}) {
        const auto& m = *r->sharedMaterials().at(0);
        EXPECT_NEAR(m.color().a, 0.5f, 0.04f);
        EXPECT_EQ(m.renderQueue(), 3000);
        EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
        EXPECT_EQ(m.GetInt("_DstBlend"), 10);
        EXPECT_EQ(m.GetInt("_ZWrite"), 0);
        EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    }
    // The fade works on the copies; the original that other renderers might share keeps full
    // opacity.
    EXPECT_EQ(wallMaterial->color().a, 1);

    MoveAway(wall);
    // Halfway back: the alpha has left 0.5 but not reached 1, which shows a gradual return.
    // Another 0.3 seconds completes it.
    stepper.StepSeconds(0.3);
    EXPECT_GT(Alpha(wallRenderer), 0.5f);
    EXPECT_LT(Alpha(wallRenderer), 1);
    stepper.StepSeconds(0.3);
    EXPECT_EQ(wallRenderer->sharedMaterials(), wallBefore);
    ASSERT_EQ(trimRenderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(trimRenderer->sharedMaterials()[0], trimMaterial);
    EXPECT_FALSE(occlusion->HasRecordedMaterials(*wall));
    EXPECT_EQ(log.Count(kClear), 1u);  // once for the change, not every step
}

TEST_F(TransparentObjectTest, ARevertMidFadeStopsTheFadeAndEndsOpaqueWithTheRecordedMaterials) {
    // The fade is under way by 0.55 seconds and over by 1.55, so this is in the middle of it.
    stepper.StepSeconds(0.7);
    ASSERT_TRUE(occlusion->isFading);
    ASSERT_LT(Alpha(wallRenderer), 1);
    MoveAway(wall);
    stepper.Step();
    stepper.Step();
    EXPECT_FALSE(occlusion->isFading);
    EXPECT_TRUE(occlusion->fadedObjects.empty());
    // Longer than a whole fade, so a fade that was not really stopped would have time to lower the
    // alpha again.
    stepper.StepSeconds(1.5);
    EXPECT_EQ(wallRenderer->sharedMaterials()[0], wallMaterial);
    EXPECT_EQ(trimRenderer->sharedMaterials()[0], trimMaterial);
    EXPECT_EQ(Alpha(wallRenderer), 1);
    EXPECT_EQ(Alpha(trimRenderer), 1);
    EXPECT_FALSE(occlusion->HasRecordedMaterials(*wall));
}

TEST_F(TransparentObjectTest, ASecondObstacleDuringAFadeCountsAsFadedButKeepsFullOpacity) {
    stepper.StepSeconds(0.55);
    ASSERT_TRUE(occlusion->isFading);
    auto second = Opaque(0.4f);
    // Nearer the camera than the wall, so from now on the pillar is hit first and the wall's timer
    // falls back to zero.
    auto* pillar = Obstacle("Pillar", -5, kTransparentLayer, second);
    // The pillar passes its own delay while the wall's fade, 1.1 seconds in, is still running. It
    // is entered as faded but keeps its original material.
    stepper.StepSeconds(0.55);
    ASSERT_TRUE(occlusion->isFading);
    EXPECT_EQ(occlusion->fadedObjects.count(pillar), 1u);
    EXPECT_EQ(pillar->GetComponent<MeshRenderer>()->sharedMaterials()[0], second);
    EXPECT_EQ(occlusion->objectHitTimers.at(wall), 0);
}

TEST_F(TransparentObjectTest, AnOtherColliderInTheWayRevertsLikeAClearView) {
    stepper.StepSeconds(1.6);
    ASSERT_LT(Alpha(trimRenderer), 0.6f);
    // On layer 0 and in front of the wall, so the wall is no longer the first hit although the
    // view is still blocked. The wall reverts, but the clear-view message must not appear.
    Obstacle("Crate", -5, 0, Opaque(0.9f));
    stepper.StepSeconds(0.6);
    EXPECT_TRUE(occlusion->fadedObjects.empty());
    EXPECT_EQ(wallRenderer->sharedMaterials()[0], wallMaterial);
    EXPECT_EQ(trimRenderer->sharedMaterials()[0], trimMaterial);
    EXPECT_EQ(log.Count(kClear), 0u);
}

TEST_F(TransparentObjectTest, NothingHappensUntilTheHudKnowsThePlayer) {
    hud->coordinate = nullptr;
    // Well past the delay, so the empty timers come from the missing player and not from too short
    // a wait.
    stepper.StepSeconds(1.0);
    EXPECT_TRUE(occlusion->objectHitTimers.empty());
    EXPECT_FALSE(occlusion->player);
}

}  // namespace
