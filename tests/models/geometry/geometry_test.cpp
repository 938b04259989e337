/*
 * Checks the geometry helpers on small inputs whose results can be worked out by hand. The
 * GameHelper tests cover a point against a sphere, headings and rotation about the vertical axis,
 * point transforms, and a segment against an axis-aligned box. Comparisons use a tolerance where
 * trigonometry is involved. The last test covers turning a list of numbers into a vector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "models/geometry/geometry_game_helper.h"
#include "models/geometry/list_extensions.h"

namespace {

using engine::Vector3;
using ZOR::Mobile::GameModels::Helpers::GameHelper;
using ZOR::Mobile::GameModels::Helpers::ListExtensions;

constexpr float kPi = std::numbers::pi_v<float>;

TEST(GameHelper, SpherePointCollisionIsStrict) {
    // The distance has to be less than the radius. (3, 4, 0) lies exactly 5 from the origin, so
    // radius 5 misses and 5.001 hits.
    EXPECT_TRUE(GameHelper::IsSpherePointCollision({0, 0, 0.99f}, {0, 0, 0}, 1));
    EXPECT_FALSE(GameHelper::IsSpherePointCollision({3, 4, 0}, {0, 0, 0}, 5));
    EXPECT_TRUE(GameHelper::IsSpherePointCollision({3, 4, 0}, {0, 0, 0}, 5.001f));
}

TEST(GameHelper, HeadingAboutTheVerticalAxis) {
    // Headings turn negative towards +z: (0, 0, 1) gives -pi/2. Height plays no part, so (5, 3, 0)
    // gives 0, and a purely vertical direction, which has no heading of its own, gives pi/2.
    struct Case {
        Vector3 dir;
        float heading;
    } cases[] = {
        {{1, 0, 0}, 0},        {{0, 0, 1}, -kPi / 2}, {{0, 0, -1}, kPi / 2}, {{-1, 0, 0}, kPi},
        {{1, 0, 1}, -kPi / 4}, {{0, 1, 0}, kPi / 2},  {{0, -7, 0}, kPi / 2}, {{5, 3, 0}, 0},
    };
    for (const Case& c : cases) {
        const float h = GameHelper::CalculateThetaY(c.dir);
        EXPECT_FALSE(std::isnan(h));
        EXPECT_NEAR(h, c.heading, 1e-5f) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
    }
    // Ratios rounded just past one stay defined.
    EXPECT_FALSE(std::isnan(GameHelper::CalculateThetaY({1e-20f, 0, 0})));
    // The square of 3.4e38f is too large for a float, yet the heading must still come out as a
    // number.
    EXPECT_FALSE(std::isnan(GameHelper::CalculateThetaY({-3.4e38f, 0, 1e-30f})));
}

TEST(GameHelper, RotationAndTransform) {
    const auto m = GameHelper::CreateRotationMatrixY(kPi / 2);
    // (c x + s z, y, -s x + c z) with c = 0, s = 1.
    const Vector3 p = GameHelper::TransformCoord({1, 2, 3}, m);
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    EXPECT_NEAR(p.z, -1, 1e-5f);
    glm::mat4 translate(1.0f);
    translate[3][0] = 10;  // row 0, column 3
    translate[3][2] = -4;
    const Vector3 q = GameHelper::TransformCoord({1, 2, 3}, translate);
    // The identity part leaves y alone, and the offsets give 1 + 10 = 11 and 3 - 4 = -1. Small
    // whole numbers are exact in float, so no tolerance is needed.
    EXPECT_EQ(q, Vector3(11, 2, -1));
}

TEST(GameHelper, ThetaFromDirection) {
    EXPECT_NEAR(GameHelper::DXGetThetaYFromDirection({1, 0, 0}, {0, 0, 1}), kPi / 2, 1e-5f);
    EXPECT_NEAR(GameHelper::DXGetThetaYFromDirection({-1, 0, 0}, {0, 0, 1}), -kPi / 2, 1e-5f);
    EXPECT_NEAR(GameHelper::DXGetThetaYFromDirection({2, 5, 2}, {1, 0, 1}), 0, 1e-3f);
    // Half a turn may be reported as pi or -pi, hence the absolute value.
    EXPECT_NEAR(std::fabs(GameHelper::DXGetThetaYFromDirection({0, 0, -1}, {0, 0, 1})), kPi, 1e-3f);
}

TEST(GameHelper, SegmentAgainstBox) {
    // The box spans 0 to 2 on each axis, and the call below takes its maximum corner before its
    // minimum.
    const Vector3 mx{2, 2, 2}, mn{0, 0, 0};
    struct Case {
        Vector3 s, e;
        bool hit;
        const char* what;
    } cases[] = {
        {{-5, 1, 1}, {5, 1, 1}, true, "through along x"},
        {{-5, 1, 3}, {5, 1, 3}, false, "beyond max z"},
        {{-5, 1, 1}, {0, 1, 1}, true, "ends on the face x = 0"},
        {{-5, 1, 1}, {-0.01f, 1, 1}, false, "stops short of x = 0"},
        {{-5, 3, 1}, {5, 4, 1}, false, "above the box"},
        {{-5, -3, 1}, {5, -1, 1}, false, "below the box"},
        {{1, 1, -5}, {1, 1, -1}, false, "in front along z"},
        {{1, 1, 5}, {1, 1, 3}, false, "behind along z"},
        {{1, 1, 1}, {1.5f, 1.5f, 1.5f}, true, "inside"},
        {{-1, -1, -1}, {3, 3, 3}, true, "diagonal"},
        {{-3, 1, 1}, {1, 1, 5}, false, "passes by a corner"},
        {{5, 1, 1}, {1, 1, 1}, true, "enters from max x"},
        {{1, 5, 1}, {1, 1, 1}, true, "enters from max y"},
        {{8, 1, 1}, {6, 1, 1}, false, "beyond max x"},
    };
    // Overlap on each axis alone isn't enough. In "passes by a corner" both the x and z ranges
    // overlap the box, but z leaves it at a quarter of the way, when x is still -2.
    for (const Case& c : cases)
        EXPECT_EQ(GameHelper::IsCollisionLineToAABB(c.s, c.e, mx, mn), c.hit) << c.what;
}

// A list of the wrong length gives the default vector. It is neither cut down to three values nor
// filled up.
TEST(ListExtensions, ToVector3OnlyFromThreeValues) {
    EXPECT_EQ(ListExtensions::ToVector3({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(ListExtensions::ToVector3({1, 2}), Vector3());
    EXPECT_EQ(ListExtensions::ToVector3({1, 2, 3, 4}), Vector3());
    EXPECT_EQ(ListExtensions::ToVector3({}), Vector3());
}

}  // namespace
