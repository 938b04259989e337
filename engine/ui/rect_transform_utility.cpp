/*
 * Converts and tests screen points against a widget's rectangle, using geometry computed afresh on
 * each call.
 */
#include "engine/ui/rect_transform_utility.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              Vector2& localPoint) {
    auto g = rect.ComputeGeometry();
    if (g.unitScale.x == 0 || g.unitScale.y == 0)
        return false;
    // Offset from the pivot divided by scale: pivot 100, point 140 and scale 2 give 20. On false
    // localPoint is left untouched.
    localPoint = {(screenPoint.x - g.pivotScreen.x) / g.unitScale.x,
                  (screenPoint.y - g.pivotScreen.y) / g.unitScale.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint) {
    return rect.ComputeGeometry().screen.Contains(screenPoint);
}

}  // namespace engine
