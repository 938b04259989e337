#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

// A circle laid on the ground around its object, filled from the centre by `fill` (0..1).
// Changes show after Refresh, which also lays out the outline.
class CircleIndicator final : public Component {
public:
    static constexpr int kSegments = 64;

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float fill() const { return fill_; }
    void SetFill(float f) { fill_ = f; }
    void Refresh();

    // As of the last Refresh.
    float shownRadius() const { return shownRadius_; }
    float shownFill() const { return shownFill_; }
    const std::vector<Vector3>& outline() const { return outline_; }  // world points
    int refreshCount() const { return refreshes_; }

private:
    float radius_ = 1;
    float fill_ = 0;
    float shownRadius_ = 0;
    float shownFill_ = 0;
    std::vector<Vector3> outline_;
    int refreshes_ = 0;
};

}  // namespace engine
