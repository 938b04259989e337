/*
 * Places the camera around its follow target, at a height and radius interpolated between three
 * rings, after bringing both axes into range.
 */
#include "engine/render/free_look_camera.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {

void FreeLookCamera::Normalize(AxisState& a) {
    if (!std::isfinite(a.value))
        a.value = a.minValue;
    float range = a.maxValue - a.minValue;
    if (a.wrap && range > 0) {
        // With limits -180 and 180, a value of 190 becomes -180 + 10 = -170, and 180 itself wraps
        // to -180.
        a.value = a.minValue + Mathf::Repeat(a.value - a.minValue, range);
    } else {
        a.value = Mathf::Clamp(a.value, a.minValue, a.maxValue);
    }
}

FreeLookCamera::Orbit FreeLookCamera::CurrentOrbit() const {
    float t = Mathf::Clamp01(y_.value);
    const Orbit& lo = t < 0.5f ? orbits_[kBottom] : orbits_[kMiddle];
    const Orbit& hi = t < 0.5f ? orbits_[kMiddle] : orbits_[kTop];
    // Each half of the axis covers one pair of rings. With the default orbits, 0.75 gives u = 0.5
    // between middle and top: height 3.5, radius 2.375.
    float u = t < 0.5f ? t * 2 : (t - 0.5f) * 2;
    return {Mathf::Lerp(lo.height, hi.height, u), Mathf::Lerp(lo.radius, hi.radius, u)};
}

Vector3 FreeLookCamera::ComputePosition(float deltaTime) {
    Normalize(x_);
    Normalize(y_);
    Transform* target = follow();
    if (!target)
        return VirtualCameraBase::ComputePosition(deltaTime);
    Orbit o = CurrentOrbit();
    // Only the axis turns the offset, not the target's own rotation; at 0 the camera sits on the
    // target's world -z side.
    return target->position() + Quaternion::Euler(0, x_.value, 0) * Vector3(0, o.height, -o.radius);
}

}  // namespace engine
