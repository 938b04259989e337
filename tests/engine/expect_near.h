/*
 * Compares two vectors one component at a time, so a failure shows which axis is off.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace engine::testing {

inline void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace engine::testing
