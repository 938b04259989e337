#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using engine::testing::ExpectNear;

TEST(MathTest, EulerAppliesZThenXThenYLeftHanded) {
    // Yaw of 90 degrees turns forward (z) to the right (x) in a left-handed, y-up frame.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // Pitch of 90 degrees turns forward to down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(30, 45, 60).eulerAngles(), Vector3(30, 45, 60));
}

TEST(MathTest, LookRotationFacesTheDirection) {
    Vector3 dir = Vector3(1, 0, 1).normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
}

TEST(MathTest, SaturatingCastClampsAndTruncates) {
    EXPECT_EQ(engine::SaturatingCast<std::uint16_t>(70000.0), 65535);
    EXPECT_EQ(engine::SaturatingCast<std::uint16_t>(-3.0), 0);
    EXPECT_EQ(engine::SaturatingCast<int>(-2.9), -2);
    EXPECT_EQ(engine::SaturatingCast<int>(std::nan("")), 0);
}

}  // namespace
