/*
 * Stateless scalar math for interpolation, stepping and angles, plus a checked cast from floating
 * point to integers. Clamp is the base of several helpers: Lerp and InverseLerp limit their
 * fraction through it, and DeltaAngle builds on Repeat.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar helpers shared by game code.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.401298e-45f;

    // NaN fails both comparisons and so comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) {
        // Equal ends would divide by zero, so they give 0.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returns the target itself once it is within reach, so repeated steps end exactly on it
        // and do not swing around it.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value. The small floor lets 0 and 0 compare equal,
        // since the test is a strict less-than.
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Repeat(float t, float length) {
        // Using floor makes negative input wrap upward: -30 with length 360 gives 330. The clamp
        // catches rounding at the ends.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Shortest signed difference between two angles in degrees.
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
};

// Float to integer without undefined behaviour: NaN gives 0, out-of-range values
// clamp to the target's range, in-range values are cut toward zero.
template <typename Int>
constexpr Int SaturatingCast(double v) {
    static_assert(std::is_integral_v<Int>);
    // NaN is the one value that differs from itself.
    if (v != v) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo) return std::numeric_limits<Int>::min();
    // For 64-bit types the maximum rounds up when stored as a double, so the test must include
    // equality: hi itself would not fit in the cast.
    if (v >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

}  // namespace engine
