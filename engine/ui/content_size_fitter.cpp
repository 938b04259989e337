/*
 * Rewrites the size delta so that the widget gets its preferred size on each constrained axis and
 * keeps its current setting on the other.
 */
#include "engine/ui/content_size_fitter.h"

namespace engine {

void ContentSizeFitter::Fit(Vector2 parentLocalSize) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)
        return;
    auto& rt = rectTransform();
    Vector2 want = PreferredSizeOf(rt);
    Vector2 sd = rt.sizeDelta();
    Vector2 amin = rt.anchorMin(), amax = rt.anchorMax();
    // The size delta comes on top of the anchor span: wanting 300 in a parent of 1000 with anchors
    // 0.25 to 0.5 gives 300 - 250 = 50.
    if (horizontalFit != FitMode::Unconstrained)
        sd.x = want.x - parentLocalSize.x * (amax.x - amin.x);
    if (verticalFit != FitMode::Unconstrained)
        sd.y = want.y - parentLocalSize.y * (amax.y - amin.y);
    rt.SetSizeDelta(sd);
}

}  // namespace engine
