/*
 * Checks which camera counts as main, and how world points, screen points and rays convert into
 * each other. Each test starts with a new stepper and one camera tagged MainCamera, then changes
 * pose, lens or pixel size as needed. Expected values are worked out by hand or come from
 * converting a point and taking it back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::ExpectNear;
using engine::testing::Stepper;

class CameraTest : public ::testing::Test {
protected:
    Camera* Make(const char* name, const char* tag) {
        auto* go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
    // Must stay above camera: members are initialised in declaration order, so the stepper exists
    // before Make creates the first object.
    Stepper stepper;
    Camera* camera = Make("Main Camera", "MainCamera");
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    Camera* other = Make("Portrait", "Untagged");
    Camera* second = Make("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object hides its camera from main() just as disabling the component does.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other}));
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraTest, WorldPointsLandOnTheScreenByTheFieldOfView) {
    // Half the visible height at depth d is d * half. With tan 30 about 0.577, the top edge at
    // depth 10 is y = 5.77, which is pixel row 1080.
    float half = std::tan(30 * engine::Mathf::Deg2Rad);  // 60 degrees vertically
    float aspect = 1920.0f / 1080.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The z of a screen point is its depth along the view, not a pixel value, and the way back
    // needs it.
    const Case cases[] = {
        {{0, 0, 10}, {960, 540, 10}},
        {{0, 10 * half, 10}, {960, 1080, 10}},
        {{-10 * half * aspect, -10 * half, 10}, {0, 0, 10}},
        {{5 * half * aspect, 0, 5}, {1920, 540, 5}},
        {{0, 0, -4}, {960, 540, -4}},  // behind: depth turns negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world.x);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
    ExpectNear(camera->WorldToViewportPoint({0, 10 * half, 10}), {0.5f, 1, 10});
}

TEST_F(CameraTest, ConversionsFollowTheCameraPlacementAndSize) {
    camera->transform().SetPosition({10, 20, -30});
    camera->transform().SetRotation(Quaternion::Euler(30, 45, 0));
    camera->SetFieldOfView(40);
    camera->SetPixelSize(800, 600);
    const Vector3 points[] = {{0, 0, 0}, {12, 18, -20}, {40, -5, 10}};
    for (Vector3 p : points) {
        Vector3 s = camera->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0);
        ExpectNear(camera->ScreenToWorldPoint(s), p, 1e-3f);
    }
    // A point straight ahead is the screen's centre.
    Vector3 ahead = camera->transform().position() + camera->transform().forward() * 7;
    // The centre of 800 by 600 is (400, 300), and 7 units along forward give depth 7 whatever the
    // field of view.
    ExpectNear(camera->WorldToScreenPoint(ahead), {400, 300, 7}, 1e-3f);
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    camera->transform().SetPosition({0, 5, 0});
    camera->transform().SetRotation(Quaternion::Euler(20, 0, 0));
    Vector3 target{3, 0, 15};
    Vector3 screen = camera->WorldToScreenPoint(target);
    auto ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5);
    EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane(), 1e-4);
    // The direction has length 1, so this dot product is a distance along the ray, and GetPoint
    // meets the target only if the ray passes through it.
    float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f);
}

TEST_F(CameraTest, FieldOfViewStaysInItsRange) {
    camera->SetFieldOfView(500);
    EXPECT_EQ(camera->fieldOfView(), 179);
    // NaN must leave the 179 set above in place.
    camera->SetFieldOfView(NAN);
    EXPECT_EQ(camera->fieldOfView(), 179);
    // Zero and negative sizes become 1, which keeps width divided by height defined.
    camera->SetPixelSize(0, -5);
    EXPECT_EQ(camera->pixelWidth(), 1);
    EXPECT_EQ(camera->pixelHeight(), 1);
}

}  // namespace
