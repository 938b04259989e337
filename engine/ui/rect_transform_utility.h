#pragma once

#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Screen points and widget rectangles (screen-space canvases; no camera).
class RectTransformUtility {
public:
    // The point in the rectangle's local units, from its pivot; false when the rectangle has
    // no size on an axis to measure by.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace engine
