/*
 * Turns the requested radius and fill into shown values and a ring of world points in the
 * horizontal plane, only when Refresh is called.
 */
#include "engine/render/circle_indicator.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

void CircleIndicator::Refresh() {
    shownRadius_ = std::isfinite(radius_) ? std::fabs(radius_) : 0.0f;
    shownFill_ = std::isfinite(fill_) ? Mathf::Clamp01(fill_) : 0.0f;
    Vector3 centre = transform().position();
    outline_.resize(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        // Angles run from +z towards +x, so point 16 lies at +x. The first point is not repeated
        // at the end.
        float a = 2 * Mathf::PI * static_cast<float>(i) / kSegments;
        outline_[static_cast<std::size_t>(i)] =
            centre + Vector3(std::sin(a) * shownRadius_, 0, std::cos(a) * shownRadius_);
    }
    ++refreshes_;
}

}  // namespace engine
