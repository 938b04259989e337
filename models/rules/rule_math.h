#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"

namespace ZOR::Mobile::GameModels {

// The rule engines' number conversions, written once so both engines cut and wrap alike.
struct RuleMath {
    // int(v): cut toward zero, clamped to the 32-bit range first (NaN gives 0).
    static std::int32_t Int(float v) { return engine::SaturatingCast<std::int32_t>(v); }
    // u16(v): the low 16 bits.
    static std::uint16_t U16(std::int64_t v) { return static_cast<std::uint16_t>(v); }
    // 32-bit sum that wraps like the server's instead of overflowing.
    static std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    }
    // The fraction of v with the sign of v.
    static float Fraction(float v) { return v - std::trunc(v); }
    // The larger value wins; a reduction or reflection never weakens.
    static void KeepLarger(float& held, float value) {
        if (value > held)
            held = value;
    }
    static void KeepLarger(float& held, float& heldRate, float value, float rate) {
        if (value > held) {
            held = value;
            heldRate = rate;
        }
    }
};

}  // namespace ZOR::Mobile::GameModels
