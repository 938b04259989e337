#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "tests/engine/window/window_fixture.h"

namespace engine {
namespace {

using ZorTest::Pixel;

// A camera at the origin looking along +z with a sun from above and behind it.
class WorldDrawerTest : public ZorTest::WindowTest {
protected:
    WorldDrawerTest() : WindowTest(640, 360) {}

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        camera->SetPixelSize(640, 360);
        camera->SetBackgroundColor({0, 0, 0, 1});
        auto* sun = GameObject::Create("Sun");
        sun->transform().SetRotation(Quaternion::Euler({50, 20, 0}));
        sun->AddComponent<Light>()->SetType(LightType::Directional);
    }

    static std::shared_ptr<Mesh> Quad(float half) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        return mesh;
    }
    GameObject& Place(std::shared_ptr<Mesh> mesh, Vector3 at, Color c) {
        auto* go = GameObject::Create("Mesh");
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* r = go->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>(std::make_shared<Shader>("Standard"));
        material->SetColor(c);
        r->SetSharedMaterial(material);
        return *go;
    }

    Camera* camera = nullptr;
};

TEST_F(WorldDrawerTest, AMeshIsDrawnWhereTheCameraLooksAndTheNearerOneHidesTheFarther) {
    // A red square ahead, a green one nearer covering its left half, a blue one behind the eye.
    Place(Quad(1), {0, 0, 5}, {1, 0, 0, 1});
    Place(Quad(1), {-1, 0, 4}, {0, 1, 0, 1});
    Place(Quad(5), {0, 0, -3}, {0, 0, 1, 1});
    stepper.StepFrames(2);

    // The squares' screen places come from the camera itself.
    Vector3 red = camera->WorldToScreenPoint({0.5f, 0, 5});
    Pixel p = At(red.x, red.y);
    EXPECT_GT(p.r, 60);
    EXPECT_LT(p.g + p.b, 20) << "lit red";
    Vector3 green = camera->WorldToScreenPoint({-0.5f, 0, 4});
    p = At(green.x, green.y);
    EXPECT_GT(p.g, 60);
    EXPECT_LT(p.r, 20) << "the nearer square is in front";
    Pixel corner = At(5, 5);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "nothing behind the camera is drawn";
}

TEST_F(WorldDrawerTest, ARendererWithoutAMeshIsAShadedBodyAndBadIndicesAreLeftOut) {
    auto* body = GameObject::Create("Monster");
    // Below and right of the eye: its front, top and left faces show.
    body->transform().SetPosition({1.5f, -2, 6});
    body->AddComponent<MeshRenderer>();
    // Indices beyond the vertices come from files: that triangle is dropped, the other drawn.
    auto broken = Quad(0.5f);
    broken->triangles = {0, 1, 2, 0, 2, 99};
    Place(broken, {2, 0, 5}, {1, 1, 0, 1});
    stepper.StepFrames(2);

    Vector3 chest = camera->WorldToScreenPoint({1.5f, -1.2f, 5.6f});
    Pixel p = At(chest.x, chest.y);
    EXPECT_GT(p.r, 40) << "a grey body stands on its object's place";
    std::set<std::tuple<int, int, int>> shades;
    for (float y = chest.y - 60; y < chest.y + 60; y += 2)
        for (float x = chest.x - 60; x < chest.x + 60; x += 2) {
            Pixel q = At(x, y);
            if (q.r > 0)
                shades.insert({q.r, q.g, q.b});
        }
    EXPECT_GE(shades.size(), 2u) << "its faces are lit differently";
    Vector3 kept = camera->WorldToScreenPoint({2.3f, -0.3f, 5});
    EXPECT_GT(At(kept.x, kept.y).g, 40);
}

}  // namespace
}  // namespace engine
